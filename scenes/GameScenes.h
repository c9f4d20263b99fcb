#pragma once
// The game's scene list, by build index and name, for the world to load from.
#include <memory>

#include "engine_api/SceneManager.h"
#include "scenes/LevelCatalogue.h"

// Build index 0 "Start", 1 "GamePlay", 2 "Story", 3 "KerbwatchSS", 4 "SpeedScan".
std::shared_ptr<kw::SceneRegistry> MakeGameScenes(LevelCatalogue catalogue);
