#pragma once
// Where the game's content files live (engine_api/AssetsDir.h: --assets DIR, else beside the
// installed executable, else the source tree), for the scene builders and content loaders.
#include <string>
#include <string_view>

class GameAssets {
 public:
  static const std::string& Dir();
  static void SetDir(std::string dir);
  // Dir() + "/" + relative ("catalogue.json", "hud/hud.json").
  static std::string Path(std::string_view relative);
};
