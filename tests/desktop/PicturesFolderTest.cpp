// Where F12 shots go: the environment's pictures folder, then the desktop's user-dirs file, then
// the data folder, each only when the folder is there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "desktop/PicturesFolder.h"

namespace {

namespace fs = std::filesystem;

// Sets or clears an environment variable for the life of the object.
class EnvVar {
 public:
  EnvVar(const char* name, const std::optional<std::string>& value) : name_(name) {
    // Copied into a string before the change below, since setenv may invalidate the pointer getenv
    // returned.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) setenv(name, value->c_str(), 1);
    else unsetenv(name);
  }
  // A variable that was absent is removed again rather than left empty.
  ~EnvVar() {
    if (old_) setenv(name_, old_->c_str(), 1);
    else unsetenv(name_);
  }

 private:
  // Only the pointer is kept, so the name must outlive the object; the callers here pass literals.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(PicturesFolder, EnvironmentThenUserDirsThenTheDataFolder) {
  const fs::path home = fs::temp_directory_path() / ("kw-pictures-" + std::to_string(::getpid()));
  fs::remove_all(home);
  // Bilder and Shots exist, while Gone and Pictures are never made: the fallback cases rely on
  // that.
  fs::create_directories(home / ".config");
  fs::create_directories(home / "Bilder");
  fs::create_directories(home / "Shots");
  const std::string h = home.string();
  struct Case {
    const char* what;
    std::optional<std::string> env;        // XDG_PICTURES_DIR
    std::optional<std::string> userDirs;   // the user-dirs.dirs file, absent when null
    std::string want;
  };
  const Case cases[] = {
      {"the environment's folder", h + "/Shots", "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", h + "/Shots"},
      {"an environment folder that is not there falls to the file", h + "/Gone",
       "# written by the desktop\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n",
       h + "/Bilder"},
      {"an absolute path in the file", std::nullopt, "XDG_PICTURES_DIR=\"" + h + "/Shots\"\n", h + "/Shots"},
      {"the file's folder not there", std::nullopt, "XDG_PICTURES_DIR=\"$HOME/Pictures\"\n", "/data"},
      {"the home itself means none", std::nullopt, "XDG_PICTURES_DIR=\"$HOME/\"\n", "/data"},
      {"no file", std::nullopt, std::nullopt, "/data"},
  };
  EnvVar homeVar("HOME", h);
  // An inherited value could lead the lookup away from the .config folder made above.
  EnvVar config("XDG_CONFIG_HOME", std::nullopt);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Scoped to one pass, so each case's value is undone before the next one starts.
    EnvVar pictures("XDG_PICTURES_DIR", c.env);
    // Clears the previous case's file, without which the last case would still find one; removing
    // an absent file is no error.
    fs::remove(home / ".config/user-dirs.dirs");
    // The temporary stream closes at the end of this statement, so the text is on disk before Find
    // runs.
    if (c.userDirs) std::ofstream(home / ".config/user-dirs.dirs") << *c.userDirs;
    EXPECT_EQ(kw::desktop::PicturesFolder::Find("/data"), c.want);
  }
  fs::remove_all(home);
}

}  // namespace
