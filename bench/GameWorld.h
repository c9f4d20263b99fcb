#pragma once
// The game's world as the app starts it (engine layers, the platform's local services, the start
// scene), on a fresh in-memory store with seed 1, for benchmarks that play or launch the game.
#include <memory>

#include "engine/MemoryStore.h"
#include "engine_api/Clock.h"
#include "engine_api/EngineLayers.h"
#include "engine_api/PlayerPrefs.h"
#include "engine_api/World.h"
#include "platform/PlatformOptions.h"
#include "scenes/GameScenes.h"
#include "scenes/LevelCatalogue.h"

namespace kw::bench {

// `clock`: kw::MakeSystemClock() as the window runs, a VirtualClock as headless play runs.
// `levelIndex` is the stored catalogue index the game starts on.
inline std::unique_ptr<kw::World> StartGameWorld(const LevelCatalogue& catalogue,
                                                 std::shared_ptr<kw::Clock> clock,
                                                 int levelIndex = 0) {
  kw::WorldOptions w;
  w.seed = 1;
  w.store = std::make_shared<kw::MemoryStore>();
  w.scenes = MakeGameScenes(catalogue);
  w.clock = std::move(clock);
  auto world = std::make_unique<kw::World>(w);
  world->MakeCurrent();
  kw::InstallEngineLayers(*world);
  PlatformOptions platform;
  platform.dataDir = ":memory:";
  InstallPlatformServices(*world, platform);
  if (levelIndex != 0) {
    kw::PlayerPrefs::SetInt("currentLevelPref", levelIndex);
    kw::PlayerPrefs::SetInt("fakeLevelPref", levelIndex);
  }
  world->LoadFirstScene(0);
  return world;
}

}  // namespace kw::bench
