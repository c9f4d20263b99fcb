// Cost of one frame of the stop-and-search and speed-scan levels at their busiest, headless on
// the virtual clock as the bot plays them, in the whole game (start scene, services, engine
// layers): stop-and-search in the shoot-out (the suspect firing every half second with his muzzle
// flash on, the crosshair dragged across him), speed-scan on the burning-car level with the
// traffic running and the beam swung across the road over the passing cars (their meters filling). Prints the median
// and p99 of a frame beside the goal of 50 us, and the heap allocations of those frames.
#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "bench/GameWorld.h"
#include "bench/Samples.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>

#include "engine_api/Input.h"
#include "engine_api/SceneManager.h"
#include "engine_api/UI.h"
#include "engine_api/World.h"
#include "speed_scan/GameManager_Cs.h"
#include "speed_scan/LevelScript_CS.h"
#include "speed_scan/PoliceBackup_CS.h"
#include "speed_scan/TrafficManager_Cs.h"
#include "stop_search/LevelController_SS.h"
#include "stop_search/ReferenceManager_SS.h"
#include "stop_search/ShootingController_SS.h"

namespace {

using namespace kw::bench;

constexpr double kGoalMicros = 50;
constexpr int kStopSearchScene = 3, kSpeedScanScene = 4;
constexpr int kWarmFrames = 600;

LevelCatalogue ModeCatalogue(int scene, int levels) {
  LevelCatalogue c;
  c.loadingDelayTime = 0;
  for (int i = 0; i < levels; ++i) c.levels.push_back({scene, i});
  return c;
}

bool RunUntil(kw::World& world, const std::function<bool()>& done, int maxFrames) {
  for (int i = 0; i < maxFrames && !done(); ++i) world.Frame();
  return done();
}

void Run(kw::World& world, int frames) {
  for (int i = 0; i < frames; ++i) world.Frame();
}

// Plays `warm` frames and then measures `n`, each after `drive(frame)` has given the player's
// input for it, and prints the figures under `title`.
void MeasureAndReport(kw::World& world, const char* title, int warm, int n,
                      const std::function<void(int)>& drive, const std::function<bool()>& stillBusy) {
  for (int f = 0; f < warm; ++f) {
    drive(f);
    world.Frame();
  }
  Samples frames(static_cast<std::size_t>(n));
  long long allocations = 0;
  for (int f = 0; f < n; ++f) {
    drive(warm + f);
    const long long before = AllocationCount();
    SetAllocationTracing(true);
    const auto t0 = BenchClock::now();
    world.Frame();
    const double us = MicrosBetween(t0, BenchClock::now());
    SetAllocationTracing(false);
    allocations += AllocationCount() - before;
    frames.Add(us);
  }
  std::printf("\n%s:\n", title);
  PrintTimes("frame", frames, "us", "frames", kGoalMicros);
  PrintFigure("heap allocations per frame", double(allocations) / double(n), "", 0, true);
  PrintNote("allocations in those frames", double(allocations), "");
  if (!stillBusy()) std::printf("(the level left its busy state during the run: figures mixed)\n");
}

void BM_StopSearchFrame(benchmark::State& state) {
  constexpr int kLevel = 6;  // the shoot-out by the van
  auto game = StartGameWorld(ModeCatalogue(kStopSearchScene, 7),
                             std::make_shared<kw::VirtualClock>(60.0), kLevel);
  kw::World& world = *game;
  if (!RunUntil(world, [] { return kw::SceneManager::GetActiveSceneBuildIndex() == kStopSearchScene &&
                                   ReferenceManager_SS::Instance(); }, 900)) {
    state.SkipWithError("the stop-and-search scene did not load");
    return;
  }
  Run(world, 210);  // the loading screen
  ReferenceManager_SS* refs = ReferenceManager_SS::Instance();
  if (!refs->taptoplayBttn || !refs->taptoplayBttn->Press()) {
    state.SkipWithError("no tap to play");
    return;
  }
  Run(world, 330);  // the officer walks up to the car
  LevelController_SS* level = LevelController_SS::Instance();
  if (!level) {
    state.SkipWithError("no level controller");
    return;
  }
  // The trunk opened as a tap on its lid opens it: the suspect by the van starts firing.
  level->OpenTrunk();
  if (!RunUntil(world, [] { return ShootingController_SS::startAiming(); }, 600)) {
    state.SkipWithError("the shoot-out did not start");
    return;
  }
  // A finger on the drag pad swinging the crosshair across its whole range twice a second: it
  // crosses the gunman without resting on him the 2 s that end the shoot-out, so the gunfire,
  // its muzzle flash and the aim's trigger checks run in every measured frame.
  const kw::Vec2 at{360, 700};
  kw::Input::InjectPointer(true, at.x, at.y);
  ShootingController_SS* shoot = world.FindObjectOfType<ShootingController_SS>();
  float lowest = 1e9f, highest = -1e9f;
  auto drive = [&](int f) {
    const float s = std::sin(static_cast<float>(f) * 6.2831853f / 30.0f);
    kw::Input::InjectPointerMove(at.x + s * 300.0f, at.y);
    if (shoot && f >= kWarmFrames) {  // where the measured frames left it
      lowest = std::min(lowest, shoot->positionX);
      highest = std::max(highest, shoot->positionX);
    }
  };
  for (auto _ : state) {
    MeasureAndReport(world, "stop-and-search frame, the shoot-out: gunfire, muzzle flash, the crosshair swung",
                     kWarmFrames, FramesToMeasure(), drive, [] { return ShootingController_SS::startAiming(); });
    std::printf("(the crosshair swept from x %.2f to %.2f of its range %.2f to %.2f)\n", lowest,
                highest, shoot ? shoot->xLimMin : 0.0f, shoot ? shoot->xLimMax : 0.0f);
  }
}
BENCHMARK(BM_StopSearchFrame)->Unit(benchmark::kMillisecond)->Iterations(1);

// A speed-scan level from tap to play, then measured with the stick held and swung from side to
// side every three seconds: the beam sweeps the road. `busy` says the level is still in the state
// the title names.
void MeasureSpeedScanLevel(benchmark::State& state, int level, const char* title,
                           const std::function<bool()>& busy) {
  auto game = StartGameWorld(ModeCatalogue(kSpeedScanScene, 6),
                             std::make_shared<kw::VirtualClock>(60.0), level);
  kw::World& world = *game;
  if (!RunUntil(world, [] { return kw::SceneManager::GetActiveSceneBuildIndex() == kSpeedScanScene &&
                                   GameManager_Cs::Instance(); }, 900)) {
    state.SkipWithError("the speed-scan scene did not load");
    return;
  }
  Run(world, 210);
  kw::GameObject* tap = GameManager_Cs::Instance()->_TapScreen.Get();
  kw::Button* tapButton = tap ? tap->GetComponent<kw::Button>() : nullptr;
  if (!tapButton || !tapButton->Press() ||
      !RunUntil(world, [] { return LevelScript_CS::Instance() != nullptr; }, 300)) {
    state.SkipWithError("the level did not start");
    return;
  }
  kw::GameObject* stick = world.Find("HUD/Gameplay/Joystick");
  kw::RectTransform* stickRect = stick ? stick->GetComponent<kw::RectTransform>() : nullptr;
  if (!stickRect) {
    state.SkipWithError("no joystick");
    return;
  }
  const kw::Rect r = stickRect->GetScreenRect();
  const kw::Vec2 centre = r.center();
  kw::Input::InjectPointer(true, centre.x, centre.y);
  auto drive = [centre, half = r.width * 0.5f](int f) {
    const float s = std::sin(static_cast<float>(f) * 6.2831853f / 180.0f);
    kw::Input::InjectPointerMove(centre.x + s * half, centre.y);
  };
  for (auto _ : state) MeasureAndReport(world, title, kWarmFrames, FramesToMeasure(), drive, busy);
}

void BM_SpeedScanFrame(benchmark::State& state) {
  MeasureSpeedScanLevel(state, 3,  // a burning car among the traffic
                        "speed-scan frame, traffic running, the beam swept across the road",
                        [] { return LevelScript_CS::Instance() != nullptr; });
}
BENCHMARK(BM_SpeedScanFrame)->Unit(benchmark::kMillisecond)->Iterations(1);

// The over-speeder with the police backup on its tail, driving its path again and again (each
// pass that ends unstopped resets it at the start) while the beam sweeps across it.
void BM_SpeedScanOverSpeederFrame(benchmark::State& state) {
  MeasureSpeedScanLevel(state, 4,
                        "speed-scan frame, the over-speeder and its backup, the beam swept across the road",
                        [] {
                          const TrafficManager_Cs* traffic = TrafficManager_Cs::Instance();
                          return LevelScript_CS::Instance() != nullptr && traffic &&
                                 traffic->OverSpeeder() && PoliceBackup_CS::Instance();
                        });
}
BENCHMARK(BM_SpeedScanOverSpeederFrame)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
