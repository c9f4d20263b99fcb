// Launch to a menu that takes a tap, in a window on the real clock: from the first line of the
// game's start (world, services, first scene) to the first drawn frame at which a finger on the
// menu's Play button would reach it (not covered by the loading panel, interactable). The game
// itself holds the loading panel for its 3 s animation, so the goal is that plus 0.5 s. Run it on
// a display (xvfb-run); each run starts on a fresh in-memory store.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "bench/GameWorld.h"
#include "bench/Samples.h"
#include "desktop/DesktopSession.h"
#include "engine/automation/FingerActions.h"
#include "engine/automation/ObjectLookup.h"
#include "engine_api/SceneManager.h"
#include "engine_api/World.h"
#include "scenes/GameAssets.h"

namespace {

using namespace kw::bench;

constexpr const char* kPlayButton = "HUD/MainMenu/PlayButton";
constexpr double kGameLoadingPanelSeconds = 3.0;

void BM_LaunchToMenu(benchmark::State& state) {
  if (!std::getenv("DISPLAY")) {
    state.SkipWithError("no display: run under xvfb-run -a -s \"-screen 0 1280x720x24\"");
    return;
  }
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  const LevelCatalogue catalogue = LoadLevelCatalogue(GameAssets::Path("catalogue.json"));
  Samples launches;
  // Where the time goes: the game's start (world, services, start scene), the window (context,
  // content, font atlas), the start scene's hold until the first level's scene is active, and
  // from there to the menu (the level's own loading panel, then the frame that shows the menu).
  Samples started, windowed, held, menu;
  long long frames = 0;
  for (auto _ : state) {
    const auto t0 = BenchClock::now();
    std::unique_ptr<kw::World> game = StartGameWorld(catalogue, kw::MakeSystemClock());
    kw::World& world = *game;
    const auto tStarted = BenchClock::now();
    kw::DesktopOptions o;
    o.hiddenWindow = true;
    kw::desktop::DesktopSession session(world, o);
    if (session.Open() != 0) {
      state.SkipWithError("no window or GL context");
      return;
    }
    const auto tWindow = BenchClock::now();
    auto tLevel = tWindow;
    const int startScene = kw::SceneManager::GetActiveSceneBuildIndex();
    bool inLevel = false;
    for (frames = 0; frames < 60 * 30; ++frames) {
      session.Step();
      if (!inLevel && kw::SceneManager::GetActiveSceneBuildIndex() != startScene) {
        inLevel = true;
        tLevel = BenchClock::now();
      }
      kw::GameObject* play = kw::automation::FindByPath(world, kPlayButton);
      kw::Vec2 at;
      if (play && kw::automation::TapRefusal(world, *play, &at).empty()) break;
    }
    const auto tMenu = BenchClock::now();
    launches.Add(MicrosBetween(t0, tMenu) / 1e6);
    started.Add(MicrosBetween(t0, tStarted) / 1e6);
    windowed.Add(MicrosBetween(tStarted, tWindow) / 1e6);
    held.Add(MicrosBetween(tWindow, tLevel) / 1e6);
    menu.Add(MicrosBetween(tLevel, tMenu) / 1e6);
  }
  std::printf("\nlaunch to a menu that takes a tap (window, real clock), %lld frames:\n", frames);
  PrintTimes("launch to menu", launches, "s", "launches", kGameLoadingPanelSeconds + 0.5,
             GoalOn::Median);
  PrintTimes("  game start (world, start scene)", started, "s", "launches", 0);
  PrintTimes("  window, content, font atlas", windowed, "s", "launches", 0);
  PrintTimes("  start-scene hold to level scene", held, "s", "launches", 0);
  PrintTimes("  level scene to menu", menu, "s", "launches", 0);
}
BENCHMARK(BM_LaunchToMenu)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
