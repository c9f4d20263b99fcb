/*
 * Turns the window state into key=value lines and back, with a reader stricter than the writer
 * needs. Reading collects values in a local state and hands it out only if the whole file passes,
 * so a caller gets a complete state or nothing. Writing clamps the size to the limits the reader
 * checks, then replaces the old file through a temporary one. An empty path turns both directions
 * off without a warning.
 */
#include "desktop/WindowStateFile.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine_api/Debug.h"

namespace kw::desktop {
namespace {

// A whole number in [lo, hi], read as a whole (no trailing text, no wrap).
bool ReadWhole(const std::string& text, int lo, int hi, int& out) {
  int v = 0;
  const char* end = text.data() + text.size();
  // from_chars takes no leading blank or plus sign and reports overflow through ec. It stops at
  // the first foreign character, so "1280px" leaves p before end and is refused.
  auto [p, ec] = std::from_chars(text.data(), end, v);
  if (ec != std::errc() || p != end || v < lo || v > hi) return false;
  out = v;
  return true;
}

}  // namespace

std::string WindowStateFile::DefaultPath() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  std::string base;
  // A variable that is set but empty counts as unset; otherwise the path would start at the root
  // folder.
  if (config && *config) {
    base = config;
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    base = std::string(home) + "/.config";
  } else {
    return {};
  }
  return base + "/kerbwatch/window.cfg";
}

std::optional<WindowState> WindowStateFile::Read() const {
  if (path_.empty()) return std::nullopt;
  std::ifstream in(path_);
  if (!in) return std::nullopt;  // first start: nothing remembered yet
  WindowState s;
  bool haveWidth = false, haveHeight = false;
  std::string line, problem;
  int lineNo = 0;
  // The first problem ends the loop, so only one is reported. A repeated key is accepted, and its
  // last value wins.
  while (problem.empty() && std::getline(in, line)) {
    ++lineNo;
    if (line.empty() || line[0] == '#') continue;
    const auto eq = line.find('=');
    if (eq == std::string::npos) {
      problem = "line " + std::to_string(lineNo) + " is not key=value";
      break;
    }
    const std::string key = line.substr(0, eq), value = line.substr(eq + 1);
    int v = 0;
    // Stays false when no key below matches, so an unknown key is refused just like a bad value.
    bool ok = false;
    // Sizes as the command line takes them; positions within what any desktop could hold.
    if (key == "width") ok = haveWidth = ReadWhole(value, 160, 8192, s.width);
    else if (key == "height") ok = haveHeight = ReadWhole(value, 160, 8192, s.height);
    else if (key == "x" && (ok = ReadWhole(value, -32768, 32767, v))) s.x = v;
    else if (key == "y" && (ok = ReadWhole(value, -32768, 32767, v))) s.y = v;
    else if (key == "fullscreen" && (ok = ReadWhole(value, 0, 1, v))) s.fullscreen = v == 1;
    if (!ok) problem = "line " + std::to_string(lineNo) + " has a bad value or unknown key: " + line;
  }
  // getline also stops on a read error; only a real end of file sets eof.
  if (problem.empty() && !in.eof()) problem = "it could not be read to the end";
  if (problem.empty() && (!haveWidth || !haveHeight)) problem = "the window size is missing";
  if (!problem.empty()) {
    Debug::LogWarning("The window settings in " + path_ + " are damaged and were ignored (" +
                      problem + ")");
    return std::nullopt;
  }
  return s;
}

bool WindowStateFile::Write(const WindowState& s) const {
  if (path_.empty()) return false;
  std::error_code ec;
  const std::filesystem::path p(path_);
  // A failure here is not checked, because opening the temporary file then fails and is reported
  // below.
  if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path(), ec);
  std::ostringstream text;
  text << "# Kerbwatch remembers its window here; delete the file to start centred again.\n"
       << "width=" << std::clamp(s.width, 160, 8192) << "\nheight=" << std::clamp(s.height, 160, 8192)
       << "\n";
  if (s.x) text << "x=" << *s.x << "\n";
  if (s.y) text << "y=" << *s.y << "\n";
  text << "fullscreen=" << (s.fullscreen ? 1 : 0) << "\n";
  // Written beside and renamed over, so a close cut short never leaves half a file.
  const std::string temp = path_ + ".tmp";
  {
    std::ofstream out(temp, std::ios::trunc);
    out << text.str();
    // Closing flushes the buffer, so a full disk shows up in the check below instead of being lost
    // in the destructor.
    out.close();
    if (!out) {
      Debug::LogWarning("The window settings could not be written to " + path_);
      std::filesystem::remove(temp, ec);
      return false;
    }
  }
  // The temporary file lies in the same folder, so the rename need not cross file systems.
  std::filesystem::rename(temp, p, ec);
  if (ec) {
    Debug::LogWarning("The window settings could not be written to " + path_ + ": " + ec.message());
    std::filesystem::remove(temp, ec);
    return false;
  }
  return true;
}

}  // namespace kw::desktop
