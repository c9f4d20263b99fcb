// How fast the bot plays: one pass of the first two patrol levels (the lesson and the next) on a
// fresh store, headless, with the bot's own automation round trips included. Reports game frames
// and game seconds played per second of wall time.
#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>

#include "bot/Bot.h"
#include "engine/MemoryStore.h"
#include "engine_api/EngineLayers.h"
#include "engine_api/Time.h"
#include "engine_api/World.h"
#include "platform/PlatformOptions.h"
#include "scenes/GameAssets.h"
#include "scenes/GameScenes.h"
#include "scenes/LevelCatalogue.h"

static void BM_BotPlaysTwoLevels(benchmark::State& state) {
  const LevelCatalogue catalogue = LoadLevelCatalogue(GameAssets::Path("catalogue.json"));
  double frames = 0, gameSeconds = 0;
  for (auto _ : state) {
    kw::WorldOptions w;
    w.seed = 1;
    w.store = std::make_shared<kw::MemoryStore>();
    w.scenes = MakeGameScenes(catalogue);
    kw::World world(w);
    world.MakeCurrent();
    kw::InstallEngineLayers(world);
    PlatformOptions platform;
    platform.dataDir = ":memory:";
    InstallPlatformServices(world, platform);
    world.LoadFirstScene(0);
    std::ostringstream out, err;
    BotOptions options;
    options.levels = 2;
    options.out = &out;
    options.err = &err;
    if (RunBot(world, options) != 0) state.SkipWithError("the bot did not finish its levels");
    frames += static_cast<double>(kw::Time::frameCount());
    gameSeconds += kw::Time::time();
  }
  state.counters["frames/s"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
  state.counters["game s/s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BotPlaysTwoLevels)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
