#pragma once
// The whole game in one headless world, as the app builds it for `--bot`: the game's scenes and
// level catalogue, every engine layer, the local services kept in memory, a fresh in-memory store
// and a fixed seed on the virtual clock.
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "bot/Bot.h"
#include "engine/MemoryStore.h"
#include "engine_api/Debug.h"
#include "engine_api/EngineLayers.h"
#include "engine_api/PlayerPrefs.h"
#include "engine_api/World.h"
#include "platform/PlatformOptions.h"
#include "scenes/GameAssets.h"
#include "scenes/GameScenes.h"
#include "scenes/LevelCatalogue.h"

// The game's own level catalogue from its content folder.
inline LevelCatalogue GameCatalogue() { return LoadLevelCatalogue(GameAssets::Path("catalogue.json")); }
// Its patrol entries alone, in their order: for the runs that are about the patrol.
inline LevelCatalogue PatrolCatalogue() {
  LevelCatalogue c = GameCatalogue();
  std::erase_if(c.levels, [](const Level& l) { return l.modeType != 1; });
  return c;
}

class BotWorld {
 public:
  explicit BotWorld(std::uint64_t seed = 1, LevelCatalogue catalogue = GameCatalogue(),
                    const std::map<std::string, kw::PrefValue>& stored = {}, std::string ads = "",
                    bool offline = false) {
    kw::WorldOptions w;
    w.seed = seed;
    w.store = std::make_shared<kw::MemoryStore>();
    w.scenes = MakeGameScenes(std::move(catalogue));
    world = std::make_unique<kw::World>(w);
    world->MakeCurrent();
    kw::InstallEngineLayers(*world);
    PlatformOptions platform;
    platform.dataDir = ":memory:";
    platform.ads = std::move(ads);  // how the simulated ad networks behave, as with --ads
    platform.offline = offline;     // as with --offline
    InstallPlatformServices(*world, platform);
    for (auto& [key, value] : stored) kw::PlayerPrefs::Store().Set(key, value);
    world->LoadFirstScene(0);
  }

  // Runs the bot; its report lands in `out`, its complaints in `err`.
  int Play(BotOptions options) {
    options.out = &out;
    options.err = &err;
    return RunBot(*world, options);
  }

  int PrefInt(const std::string& key) {
    world->MakeCurrent();
    return kw::PlayerPrefs::GetInt(key, -1);
  }

  std::unique_ptr<kw::World> world;
  std::ostringstream out;
  std::ostringstream err;
};
