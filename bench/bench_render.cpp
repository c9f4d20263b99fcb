// Cost of a windowed frame of the patrol scene at 1280x720 (world step, scene and UI drawing,
// swap) under whatever GL the machine has; under Xvfb that is Mesa's software renderer. It plays
// the busiest patrol levels as the catalogue has them (the night and the day street with six cars
// allowed) and, for comparison with older figures, the first level. Each
// frame reads one pixel back before its clock stops, so the frame is really drawn (a swap alone
// may leave the rasteriser's work queued). Run it on a display (xvfb-run); LP_NUM_THREADS=1 gives
// the one-render-thread figure. Also prints the resident memory of the window process.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <filesystem>
#include <sys/syscall.h>
#include <unistd.h>

#include "bench/GameWorld.h"
#include "bench/Samples.h"
#include "desktop/DesktopSession.h"
#include "desktop/GlApi.h"
#include "engine_api/Clock.h"
#include "engine_api/EngineLayers.h"
#include "engine_api/PlayerPrefs.h"
#include "engine_api/SceneManager.h"
#include "engine_api/UI.h"
#include "engine_api/World.h"
#include "scenes/GameAssets.h"
#include "scenes/GameScenes.h"

namespace {

using namespace kw::bench;

// Resident memory of this process in MiB (VmRSS), 0 where /proc is missing.
double ResidentMiB() {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    if (key == "VmRSS:") {
      double kib = 0;
      status >> kib;
      return kib / 1024.0;
    }
    status.ignore(1 << 12, '\n');
  }
  return 0;
}

// CPU time so far of this process's threads, in ms: the calling (main) thread's and the rest
// (the software rasteriser's threads), from /proc/self/task/*/schedstat. On a loaded machine the
// wall-clock frame stretches with waiting; the CPU time per frame says what the frame itself costs.
struct ThreadCpu {
  double main = 0, others = 0;
};
ThreadCpu ThreadCpuMs() {
  ThreadCpu out;
  const std::string self = std::to_string(static_cast<long>(::syscall(SYS_gettid)));
  std::error_code ec;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", ec)) {
    std::ifstream f(task.path() / "schedstat");
    double ns = 0;
    if (!(f >> ns)) continue;
    (task.path().filename() == self ? out.main : out.others) += ns / 1e6;
  }
  return out;
}

// Frames per run: KW_BENCH_FRAMES, else 600 (ten seconds of play).
int FramesToMeasure() {
  const char* n = std::getenv("KW_BENCH_FRAMES");
  return n && std::atoi(n) > 0 ? std::atoi(n) : 600;
}

void BM_PatrolSceneFrame(benchmark::State& state) {
  if (!std::getenv("DISPLAY")) {
    state.SkipWithError("no display: run under xvfb-run -a -s \"-screen 0 1280x720x24\"");
    return;
  }
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  // The game as it launches: the platform's local services (the device's memory decides the
  // quality and with it the fog, the simulated ad networks fill the banner), then the start
  // scene, whose controller opens the stored level's mode scene.
  const int level = static_cast<int>(state.range(2));
  const std::unique_ptr<kw::World> started = kw::bench::StartGameWorld(
      LoadLevelCatalogue(GameAssets::Path("catalogue.json")), std::make_shared<kw::VirtualClock>(60.0), level);
  kw::World& world = *started;

  kw::DesktopOptions o;
  o.width = static_cast<int>(state.range(0));
  o.height = static_cast<int>(state.range(1));
  o.vsync = false;
  o.frameCap = 0;
  o.hiddenWindow = true;
  // The picture's costly parts, to compare: KW_BENCH_SHADOWS=1, KW_BENCH_MSAA=4, KW_BENCH_MERGE=0,
  // KW_BENCH_LAMPS=0 (night lamps per pixel) or 1 (pools on the ground).
  const auto env = [](const char* name, int otherwise) {
    const char* v = std::getenv(name);
    return v && *v ? std::atoi(v) : otherwise;
  };
  o.shadows = env("KW_BENCH_SHADOWS", -1);
  o.antialiasSamples = env("KW_BENCH_MSAA", -1);
  o.mergeScenery = env("KW_BENCH_MERGE", 1) != 0;
  o.lampPools = env("KW_BENCH_LAMPS", -1);
  kw::desktop::DesktopSession session(world, o);
  if (session.Open() != 0) {
    state.SkipWithError("no window or GL context");
    return;
  }
  auto finish = [] {
    unsigned char pixel[4];
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    benchmark::DoNotOptimize(pixel);
  };
  // As a player starts the level: once the loading panel has gone, Play on the menu.
  const auto loading = [&world] {
    if (kw::SceneManager::GetActiveSceneName() != "GamePlay") return true;
    kw::GameObject* panel = world.Find("HUD/LoadingPanel");
    return !panel || panel->activeInHierarchy();
  };
  for (int i = 0; i < 1200 && (i < 30 || loading()); ++i) session.Step(), finish();
  for (int i = 0; i < 30; ++i) session.Step(), finish();
  for (kw::Button* b : world.FindObjectsOfType<kw::Button>())
    if (b->gameObject().name == "PlayButton" && b->gameObject().activeInHierarchy()) b->Press();
  for (int i = 0; i < 300; ++i) session.Step(), finish();  // the level fills with traffic
  const double rssWarm = ResidentMiB();

  const int count = FramesToMeasure();
  Samples frames(static_cast<std::size_t>(count));
  double peak = rssWarm;
  const ThreadCpu cpu0 = ThreadCpuMs();
  for (auto _ : state) {
    for (int i = 0; i < count; ++i) {
      const auto t0 = BenchClock::now();
      session.Step();
      finish();
      frames.Add(MicrosBetween(t0, BenchClock::now()) / 1000.0);
      if (i % 60 == 0) peak = std::max(peak, ResidentMiB());
    }
  }
  const ThreadCpu cpu1 = ThreadCpuMs();
  const kw::DesktopStats stats = session.stats();
  const char* threads = std::getenv("LP_NUM_THREADS");
  std::printf("\npatrol level %d of the catalogue, %dx%d in a window, render threads: %s, %d meshes, %d draw calls, %lld triangles, "
              "%d merged groups, %d shadow casters (shadows %s, msaa %s, merging %s, lamps %s):\n",
              level, o.width, o.height, threads ? threads : "all (LP_NUM_THREADS unset)",
              stats.meshesDrawn, stats.drawCalls, stats.triangles, stats.mergedGroups, stats.shadowCasters,
              o.shadows < 0 ? "auto" : o.shadows ? "on" : "off",
              o.antialiasSamples < 0 ? "auto" : std::to_string(o.antialiasSamples).c_str(),
              o.mergeScenery ? "on" : "off", o.lampPools < 0 ? "auto" : o.lampPools ? "pools" : "pixel");
  PrintTimes("frame (drawn, pixel read back)", frames, "ms", "frames", 8, GoalOn::Median);
  PrintNote("CPU per frame, main thread", (cpu1.main - cpu0.main) / count, "ms");
  PrintNote("CPU per frame, render threads", (cpu1.others - cpu0.others) / count, "ms");
  PrintFigure("resident memory at the end", ResidentMiB(), "MiB", 150, true);
  PrintNote("resident memory after warm-up", rssWarm, "MiB");
  PrintNote("resident memory peak while timed", peak, "MiB");
  PrintNote("GL errors", stats.glErrors, "");
}

// Catalogue 13: "Midnight Patrol" (night street, six cars); 18: "Sunday Drivers" (day street,
// six cars); 0: the first level (five cars), the scene earlier figures were measured on.
BENCHMARK(BM_PatrolSceneFrame)
    ->Args({1280, 720, 13})
    ->Args({1280, 720, 18})
    ->Args({1280, 720, 0})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
