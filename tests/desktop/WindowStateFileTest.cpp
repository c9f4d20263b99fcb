// The remembered window: what is written at close reads back the same at the next start, and a
// file that is damaged in any way is ignored with one warning naming it, never a failed start.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "desktop/WindowStateFile.h"
#include "engine_api/Debug.h"
#include "tests/support/TestWorld.h"

namespace fs = std::filesystem;
using kw::desktop::WindowState;
using kw::desktop::WindowStateFile;

namespace {

struct TempDir {
  fs::path path = fs::temp_directory_path() / ("kw-winstate-" + std::to_string(::getpid()));
  TempDir() { fs::remove_all(path); }
  ~TempDir() { fs::remove_all(path); }
};

int WarningsMentioning(const std::string& text) {
  int n = 0;
  for (const auto& l : kw::Debug::Lines())
    if (l.level == kw::LogLevel::Warning && l.text.find(text) != std::string::npos) ++n;
  return n;
}

}  // namespace

TEST(WindowStateFile, WhatIsWrittenReadsBackIncludingAMissingFolderAndNoPosition) {
  kw::test::TestWorld tw;
  TempDir dir;
  // The folder does not exist yet: the first close creates it.
  const WindowStateFile file((dir.path / "kerbwatch" / "window.cfg").string());
  EXPECT_FALSE(file.Read()) << "nothing remembered before the first close";
  for (const WindowState s : {WindowState{1600, 900, -1200, 40, true},
                              WindowState{800, 600, std::nullopt, std::nullopt, false}}) {
    ASSERT_TRUE(file.Write(s));
    EXPECT_EQ(file.Read(), s);
  }
  // A window shrunk below what the start accepts is remembered at the smallest accepted size,
  // so the next start reads it rather than calling it damaged.
  ASSERT_TRUE(file.Write(WindowState{100, 50, 0, 0, false}));
  const auto small = file.Read();
  ASSERT_TRUE(small);
  EXPECT_EQ(small->width, 160);
  EXPECT_EQ(small->height, 160);
  EXPECT_EQ(WarningsMentioning("window settings"), 0);
}

TEST(WindowStateFile, ADamagedFileIsIgnoredWithOneWarningNamingIt) {
  const char* cases[] = {
      "garbage without an equals sign\n",
      "width=1280\n",                                   // height missing
      "width=1280\nheight=720\nfullscreen=yes\n",       // not 0 or 1
      "width=99999999999\nheight=720\n",                // out of range, not wrapped
      "width=1280x\nheight=720\n",                      // trailing text
      "width=1280\nheight=720\ncolour=blue\n",          // unknown key
      "",                                               // empty
  };
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    kw::test::TestWorld tw;
    TempDir dir;
    fs::create_directories(dir.path);
    const std::string path = (dir.path / "window.cfg").string();
    std::ofstream(path) << text;
    EXPECT_FALSE(WindowStateFile(path).Read());
    EXPECT_EQ(WarningsMentioning(path), 1);
  }
}

TEST(WindowStateFile, TheDefaultPathFollowsTheConfigFolderThenHome) {
  const char* oldConfig = std::getenv("XDG_CONFIG_HOME");
  const std::string keep = oldConfig ? oldConfig : "";
  ::setenv("XDG_CONFIG_HOME", "/tmp/cfg", 1);
  EXPECT_EQ(WindowStateFile::DefaultPath(), "/tmp/cfg/kerbwatch/window.cfg");
  ::unsetenv("XDG_CONFIG_HOME");
  const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
  if (!home.empty()) {
    EXPECT_EQ(WindowStateFile::DefaultPath(), home + "/.config/kerbwatch/window.cfg");
  }
  if (oldConfig) ::setenv("XDG_CONFIG_HOME", keep.c_str(), 1);
}
