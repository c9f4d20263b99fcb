// How fast the bot plays: the first two patrol levels, and one pass of the whole catalogue, on a
// fresh store, headless, with the bot's own automation included. Prints game seconds played per
// second of wall time and per second of this thread's CPU time (the machine may be shared), beside
// the goal of 1000 game seconds a second.
#include <benchmark/benchmark.h>

#include <ctime>
#include <memory>
#include <sstream>

#include "bench/GameWorld.h"
#include "bench/Samples.h"
#include "bot/Bot.h"
#include "engine_api/Time.h"
#include "engine_api/World.h"
#include "scenes/GameAssets.h"
#include "scenes/LevelCatalogue.h"

namespace {

using namespace kw::bench;

double ThreadCpuSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// levels: as --bot-levels (0 = one pass of the catalogue).
void BM_BotPlays(benchmark::State& state) {
  const int levels = static_cast<int>(state.range(0));
  const LevelCatalogue catalogue = LoadLevelCatalogue(GameAssets::Path("catalogue.json"));
  Samples perWall, perCpu;
  double frames = 0;
  for (auto _ : state) {
    const auto wall0 = BenchClock::now();
    const double cpu0 = ThreadCpuSeconds();
    // Headless on the virtual clock, as --bot runs.
    std::unique_ptr<kw::World> game = StartGameWorld(catalogue, std::make_shared<kw::VirtualClock>(60.0));
    kw::World& world = *game;
    std::ostringstream out, err;
    BotOptions options;
    options.levels = levels;
    options.out = &out;
    options.err = &err;
    if (RunBot(world, options) != 0) state.SkipWithError("the bot did not finish its levels");
    const double played = kw::Time::time();
    frames = static_cast<double>(kw::Time::frameCount());
    perWall.Add(played / (MicrosBetween(wall0, BenchClock::now()) / 1e6));
    perCpu.Add(played / (ThreadCpuSeconds() - cpu0));
  }
  std::printf("\nbot, %s (start-up and world included), %.0f frames a run:\n",
              levels == 0 ? "one pass of the catalogue" : "the first two levels", frames);
  PrintFigure("game s per wall s (median)", perWall.Median(), "x", 1000, false);
  // The slowest run is this figure's p99: the rate below which 99 % of the runs stay above.
  PrintFigure("game s per wall s (p99, slowest)", perWall.Percentile(1), "x", 1000, false);
  PrintFigure("game s per CPU s (median)", perCpu.Median(), "x", 1000, false);
  PrintFigure("game s per CPU s (p99, slowest)", perCpu.Percentile(1), "x", 1000, false);
}
BENCHMARK(BM_BotPlays)->Arg(2)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
