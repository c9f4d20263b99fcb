/*
 * Forwards to the engine's content folder setting and keeps no copy, so the game and the engine
 * share one folder.
 */
#include "scenes/GameAssets.h"

#include "engine_api/AssetsDir.h"

const std::string& GameAssets::Dir() { return kw::AssetsDir(); }

void GameAssets::SetDir(std::string dir) { kw::SetAssetsDir(std::move(dir)); }

std::string GameAssets::Path(std::string_view relative) {
  return kw::AssetsDir() + "/" + std::string(relative);
}
