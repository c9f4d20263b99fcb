#pragma once
// Where the game's content files live: the source tree's assets/ folder unless the command line
// (--assets DIR) points elsewhere. One setting per process, made before the game runs.
#include <string>
#include <string_view>

class GameAssets {
 public:
  static const std::string& Dir();
  static void SetDir(std::string dir);
  // Dir() + "/" + relative ("catalogue.json", "hud/hud.json").
  static std::string Path(std::string_view relative);
};
