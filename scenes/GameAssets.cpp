#include "scenes/GameAssets.h"

namespace {
std::string& Current() {
  static std::string dir = std::string(KW_SOURCE_DIR) + "/assets";
  return dir;
}
}  // namespace

const std::string& GameAssets::Dir() { return Current(); }

void GameAssets::SetDir(std::string dir) {
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  Current() = std::move(dir);
}

std::string GameAssets::Path(std::string_view relative) {
  return Current() + "/" + std::string(relative);
}
