// Soak: the bot plays level after level on one world (the store and the analytics file on disk,
// as in the app) for a number of frames, and resident memory is read every so many frames. Memory
// must stay flat: the report gives the growth per million frames after the first level (the
// warm-up: scenes, fonts and pools first built).
//
//   soak_bot --frames 10000000            the long run (a release build plays it in minutes)
//   soak_bot --frames 200000 --every 50000  what CI runs
#include <filesystem>
#include <memory>
#include <sstream>

#include "bot/Bot.h"
#include "engine/SqliteStore.h"
#include "engine_api/EngineLayers.h"
#include "engine_api/Time.h"
#include "engine_api/World.h"
#include "platform/PlatformOptions.h"
#include "scenes/GameScenes.h"
#include "scenes/LevelCatalogue.h"
#include "stress/RunnerKit.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  long long frames = 1'000'000, every = 1'000'000;
  double maxGrowthMb = -1;  // fail above this growth per million frames; < 0: report only
  std::uint64_t seed = 1;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string a = argv[i], v = argv[i + 1];
    if (a == "--frames") frames = std::stoll(v);
    else if (a == "--every") every = std::max(1LL, std::stoll(v));
    else if (a == "--seed") seed = std::stoull(v);
    else if (a == "--max-growth-mb") maxGrowthMb = std::stod(v);
    else {
      std::cerr << "soak_bot [--frames N] [--every N] [--seed S] [--max-growth-mb M]\n";
      return 2;
    }
  }
  const fs::path dir = fs::temp_directory_path() / ("kw-soak-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  kw::WorldOptions w;
  w.seed = seed;
  w.store = std::make_shared<kw::SqliteStore>(dir.string());
  w.scenes = MakeGameScenes(GameLevelCatalogue());
  kw::World world(w);
  world.MakeCurrent();
  kw::InstallEngineLayers(world);
  PlatformOptions platform;
  platform.dataDir = dir.string();
  InstallPlatformServices(world, platform);
  world.LoadFirstScene(0);

  const long startKb = stress::ResidentKb();
  long warmKb = -1;
  long long warmFrame = 0, nextReport = every;
  int levels = 0, notOk = 0;
  std::cout << "frames      rss_kb  levels\n";
  while (kw::Time::frameCount() < frames) {
    std::ostringstream out, err;
    BotOptions bot;
    bot.levels = 1;
    bot.out = &out;
    bot.err = &err;
    bot.verbose = true;  // kept only for a level that goes wrong: its last decisions are printed
    if (RunBot(world, bot) != 0) {
      ++notOk;
      std::cout << "level " << levels + 1 << " (frame " << kw::Time::frameCount()
                << ") did not end well: " << err.str().substr(0, 300);
      const std::string said = out.str();
      std::size_t from = said.size();
      for (int n = 0; n < 30 && from > 0; ++n) from = said.rfind('\n', from - 1);
      std::cout << "its last decisions:\n" << said.substr(from == std::string::npos ? 0 : from) << "\n";
    }
    ++levels;
    if (warmKb < 0) {
      warmKb = stress::ResidentKb();
      warmFrame = kw::Time::frameCount();
    }
    while (kw::Time::frameCount() >= nextReport) {
      std::printf("%-10lld %7ld  %d\n", kw::Time::frameCount(), stress::ResidentKb(), levels);
      std::fflush(stdout);
      nextReport += every;
    }
  }
  const long endKb = stress::ResidentKb();
  const double played = static_cast<double>(kw::Time::frameCount() - warmFrame);
  const double perMillion = played > 0 ? (endKb - warmKb) / 1024.0 / (played / 1e6) : 0;
  stress::Report("soak_bot",
                 {{"frames", std::to_string(kw::Time::frameCount())},
                  {"levels", std::to_string(levels)},
                  {"levels not ok", std::to_string(notOk)},
                  {"rss start MB", std::to_string(startKb / 1024.0)},
                  {"rss warm MB", std::to_string(warmKb / 1024.0)},
                  {"rss end MB", std::to_string(endKb / 1024.0)},
                  {"growth MB", std::to_string((endKb - warmKb) / 1024.0)},
                  {"MB per 1e6 frames", std::to_string(perMillion)}});
  std::error_code ec;
  fs::remove_all(dir, ec);
  return maxGrowthMb >= 0 && perMillion > maxGrowthMb ? 1 : 0;
}
