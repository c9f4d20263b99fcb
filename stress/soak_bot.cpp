// Soak: the bot plays level after level on one world (the store and the analytics file on disk,
// as in the app) for a number of frames, and resident memory is read every so many frames and at
// the end of each pass through the catalogue. Memory must stay flat: the growth is measured from
// the end of the warm-up to the end of the last pass, always at the same place in the game, so
// what one scene holds more than another does not count as growth. The warm-up ends with the
// first pass that ends after every mode's scene was built once and the in-memory windows of the
// log and the analytics lines have filled (each keeps a bounded number of recent lines, about
// 1 MB together once full; the report gives the growth from the first pass too). Every level must end well: the run fails when
// the bot got stuck or skipped a level, or when a mode the catalogue reached in the run has no
// level the bot finished (a player who cannot get past a mode's level is stuck there).
//
//   soak_bot --frames 10000000            the long run (a release build plays it in minutes)
//   soak_bot --frames 40000 --every 10000   what CI runs (the first levels meet every mode)
#include <filesystem>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>

#include "bot/Bot.h"
#include "bot/ModePlayer.h"
#include "engine/SqliteStore.h"
#include "engine_api/Debug.h"
#include "engine_api/EngineLayers.h"
#include "engine_api/PlayerPrefs.h"
#include "engine_api/Time.h"
#include "engine_api/World.h"
#include "platform/AnalyticsLog.h"
#include "platform/InstalledPlatform.h"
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
  // Resident memory at the end of the first and of the latest pass through the catalogue.
  long firstPassKb = -1, warmKb = -1, lastPassKb = -1;
  long long warmFrame = 0, lastPassFrame = 0, nextReport = every;
  // A window has filled once it has let its first lines go.
  auto windowsFull = [&] {
    return kw::Debug::FirstLine() > 0 && kwp::InstalledOf(world).analytics->DroppedSince(0) > 0;
  };
  int levels = 0, notOk = 0, passes = 0;
  // By mode: levels the bot finished, and levels it did not (skipped, unplayed, stuck).
  std::map<std::string, int> finished, unfinished;
  const std::regex levelLine(R"(level \d+ mode (\w+) outcome (\w+) )");
  std::cout << "frames      rss_kb  heap_kb  levels\n";
  auto line = [&](const char* note) {
    std::printf("%-10lld %7ld  %7ld  %d%s\n", kw::Time::frameCount(), stress::ResidentKb(),
                stress::HeapInUseKb(), levels, note);
    std::fflush(stdout);
  };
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
    const std::string said = out.str();
    bool counted = false;
    for (std::sregex_iterator m(said.begin(), said.end(), levelLine), end; m != end; ++m) {
      ++((*m)[2] == "complete" ? finished : unfinished)[(*m)[1]];
      counted = true;
    }
    if (!counted) ++unfinished["(no level line)"];
    ++levels;
    // The catalogue wrapped: the next level is its first again.
    if (kw::PlayerPrefs::GetInt("currentLevelPref") == 0) {
      ++passes;
      lastPassKb = stress::ResidentKb();
      lastPassFrame = kw::Time::frameCount();
      if (firstPassKb < 0) firstPassKb = lastPassKb;
      const bool warmNow = warmKb < 0 && windowsFull();
      if (warmNow) {
        warmKb = lastPassKb;
        warmFrame = lastPassFrame;
      }
      line(warmNow ? "  (pass end: warm)" : warmKb < 0 ? "  (pass end: warming up)" : "  (pass end)");
      if (kw::Time::frameCount() >= nextReport) nextReport += every * ((kw::Time::frameCount() - nextReport) / every + 1);
    }
    if (kw::Time::frameCount() >= nextReport) {
      line("  (within a pass)");
      nextReport += every * ((kw::Time::frameCount() - nextReport) / every + 1);
    }
  }
  const long endKb = stress::ResidentKb();
  // The modes of the catalogue entries this run reached (a fresh store plays them in order).
  const LevelCatalogue& catalogue = GameLevelCatalogue();
  std::set<std::string> reached;
  for (std::size_t i = 0; i < catalogue.levels.size() && i < static_cast<std::size_t>(levels); ++i)
    if (const ModePlayerRow* row = ModePlayerFor(catalogue.levels[i].modeType, ModePlayers()))
      reached.insert(row->mode);
  std::string byMode, neverFinished;
  for (const std::string& mode : reached) {
    byMode += (byMode.empty() ? "" : ", ") + mode + " " + std::to_string(finished[mode]);
    if (unfinished.count(mode)) byMode += " (+" + std::to_string(unfinished[mode]) + " not finished)";
    if (finished[mode] == 0) neverFinished += (neverFinished.empty() ? "" : ", ") + mode;
  }
  // Growth needs a pass end after the warm one; a shorter run reports none.
  const bool measured = warmKb >= 0 && lastPassFrame > warmFrame;
  const double growthMb = measured ? (lastPassKb - warmKb) / 1024.0 : 0;
  const double played = static_cast<double>(lastPassFrame - warmFrame);
  const double perMillion = measured && played > 0 ? growthMb / (played / 1e6) : 0;
  auto mb = [](long kb) { return kb < 0 ? std::string("n/a") : std::to_string(kb / 1024.0); };
  stress::Report("soak_bot",
                 {{"frames", std::to_string(kw::Time::frameCount())},
                  {"levels", std::to_string(levels)},
                  {"levels not ok", std::to_string(notOk)},
                  {"finished by mode", byMode},
                  {"modes unfinished", neverFinished.empty() ? "none" : neverFinished},
                  {"passes", std::to_string(passes)},
                  {"log lines", std::to_string(kw::Debug::LineCount())},
                  {"analytics lines", std::to_string(kwp::InstalledOf(world).analytics->size())},
                  {"rss start MB", mb(startKb)},
                  {"rss first pass MB", mb(firstPassKb)},
                  {"growth from it MB", firstPassKb < 0 ? "n/a" : std::to_string((lastPassKb - firstPassKb) / 1024.0)},
                  {"rss warm MB", mb(warmKb) + " (frame " + std::to_string(warmFrame) + ")"},
                  {"rss last pass MB", mb(lastPassKb) + " (frame " + std::to_string(lastPassFrame) + ")"},
                  {"rss end MB", mb(endKb)},
                  {"growth MB", measured ? std::to_string(growthMb) : "n/a (no pass ended after the warm-up)"},
                  {"MB per 1e6 frames", measured ? std::to_string(perMillion) : "n/a"}});
  std::error_code ec;
  fs::remove_all(dir, ec);
  const bool grew = maxGrowthMb >= 0 && perMillion > maxGrowthMb;
  return grew || notOk > 0 || !neverFinished.empty() ? 1 : 0;
}
