// Cost of a windowed frame of the patrol scene at 1280x720 (world step, scene and UI drawing,
// swap) under whatever GL the machine has; with SDL's offscreen driver that is Mesa's software
// renderer. The patrol level is started with the menu's Play button, as a player would, and
// left to fill with traffic before timing starts.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "desktop/DesktopSession.h"
#include "engine_api/Clock.h"
#include "engine_api/EngineLayers.h"
#include "engine_api/SceneManager.h"
#include "engine_api/UI.h"
#include "engine_api/World.h"
#include "scenes/GameAssets.h"
#include "scenes/GameScenes.h"

namespace {

void BM_PatrolSceneFrame(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  kw::WorldOptions wo;
  wo.seed = 7;
  wo.clock = std::make_shared<kw::VirtualClock>(60.0);
  wo.scenes = MakeGameScenes(LoadLevelCatalogue(GameAssets::Path("catalogue.json")));
  kw::World world(wo);
  kw::InstallEngineLayers(world);
  kw::SceneManager::LoadScene(1);

  kw::DesktopOptions o;
  o.width = static_cast<int>(state.range(0));
  o.height = static_cast<int>(state.range(1));
  o.vsync = false;
  o.frameCap = 0;
  o.hiddenWindow = true;
  kw::desktop::DesktopSession session(world, o);
  if (session.Open() != 0) {
    state.SkipWithError("no window or GL context");
    return;
  }
  for (int i = 0; i < 30; ++i) session.Step();
  if (kw::GameObject* play = world.Find("PlayButton")) {
    if (auto* b = play->GetComponent<kw::Button>()) b->Press();
  } else {
    for (kw::Button* b : world.FindObjectsOfType<kw::Button>())
      if (b->gameObject().name == "PlayButton") b->Press();
  }
  for (int i = 0; i < 300; ++i) session.Step();
  const kw::DesktopStats before = session.stats();

  for (auto _ : state) session.Step();

  const kw::DesktopStats after = session.stats();
  const double frames = static_cast<double>(after.frames - before.frames);
  if (frames > 0) {
    state.counters["render_ms"] =
        (after.meanRenderMs * after.frames - before.meanRenderMs * before.frames) / frames;
    state.counters["frame_ms"] =
        (after.meanFrameMs * after.frames - before.meanFrameMs * before.frames) / frames;
  }
  state.counters["objects"] = static_cast<double>(world.ObjectCount());
  state.counters["gl_errors"] = after.glErrors;
  state.counters["meshes"] = after.meshesDrawn;
  state.counters["draw_calls"] = after.drawCalls;
}

BENCHMARK(BM_PatrolSceneFrame)->Args({1280, 720})->Unit(benchmark::kMillisecond)->MinTime(5.0);

}  // namespace

BENCHMARK_MAIN();
