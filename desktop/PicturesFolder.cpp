#include "desktop/PicturesFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace kw::desktop {
namespace {

std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::string(v) : std::string();
}

bool IsFolder(const std::string& path) {
  std::error_code ec;
  return !path.empty() && std::filesystem::is_directory(path, ec);
}

// The pictures line of user-dirs.dirs: XDG_PICTURES_DIR="$HOME/Pictures". Only $HOME is
// expanded, the one variable the file may use; "" when there is no such line.
std::string FromUserDirs() {
  std::string config = Env("XDG_CONFIG_HOME");
  const std::string home = Env("HOME");
  if (config.empty() && home.empty()) return {};
  if (config.empty()) config = home + "/.config";
  std::ifstream in(config + "/user-dirs.dirs");
  const std::string key = "XDG_PICTURES_DIR=";
  for (std::string line; std::getline(in, line);) {
    if (line.rfind(key, 0) != 0) continue;
    std::string value = line.substr(key.size());
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
      value = value.substr(1, value.size() - 2);
    if (value.rfind("$HOME", 0) == 0) {
      if (home.empty()) return {};
      value = home + value.substr(5);
    }
    // A relative path or a folder of the home itself means "no pictures folder" to the tool.
    if (value.empty() || value.front() != '/' || value == home || value == home + "/") return {};
    return value;
  }
  return {};
}

}  // namespace

std::string PicturesFolder::Find(const std::string& fallback) {
  if (const std::string env = Env("XDG_PICTURES_DIR"); IsFolder(env)) return env;
  if (const std::string dirs = FromUserDirs(); IsFolder(dirs)) return dirs;
  return fallback;
}

}  // namespace kw::desktop
