// Cost of one frame of the busiest patrol level headless: every pooled car on the road, the
// radar on and a scan running (its meter filling). Prints the median and p99 of the frame and of
// the physics step inside it, the heap allocations of a warm frame (counted by the replaced
// global operator new), and how the whole frame compares with the time spent inside Bullet.
#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "bench/Samples.h"

#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>

#include "engine/MemoryStore.h"
#include "engine_api/Clock.h"
#include "engine_api/EngineLayers.h"
#include "engine_api/Physics.h"
#include "engine_api/SceneManager.h"
#include "engine_api/Transform.h"
#include "engine_api/UI.h"
#include "engine_api/World.h"
#include "frame/GameController.h"
#include "patrol/AIController.h"
#include "patrol/LevelScript.h"
#include "patrol/PlayerMovement.h"
#include "patrol/RaycastMain.h"
#include "patrol/ScanManager.h"
#include "patrol/TrafficAIManager.h"
#include "patrol/TrafficSpawner.h"
#include "patrol_hud/UIController.h"
#include "scenes/SceneBuilders.h"


namespace {

struct BusyPatrol {
  BusyPatrol() {
    auto scenes = std::make_shared<kw::SceneRegistry>();
    scenes->Add({1, "GamePlay", [](kw::World& w) { BuildPatrolScene(w); }});
    kw::WorldOptions options;
    options.seed = 1;
    options.store = std::make_shared<kw::MemoryStore>();
    options.clock = std::make_shared<kw::VirtualClock>(60.0);
    options.scenes = scenes;
    world = std::make_unique<kw::World>(options);
    kw::InstallEngineLayers(*world);
    kw::PlayerPrefs::SetInt("fakeLevelPref", 5);
    kw::PlayerPrefs::SetInt("currentLevelPref", 5);  // night level: six cars allowed
    auto* controller = world->CreateGameObject("GameController")->AddComponent<GameController>();
    controller->loadingDelayTime = 0;
    for (int i = 0; i < 8; ++i) controller->AllLevelsData.push_back(Level{1, i});
    for (int i = 0; i < 10 && !LevelScript::Instance(); ++i) world->Frame();
    // Every pooled car may be on the road at once.
    TrafficSpawner::Instance()->_MaxAmountOfCars = 1000;
    TrafficSpawner::Instance()->SpawnInterval = 0.05f;
    UIController::Instance()->playButton->GetComponent<kw::Button>()->Press();
    for (int i = 0; i < 600; ++i) world->Frame();
  }

  // Keeps the scene at its busiest: all cars ahead of the patrol car, a scan filling its meter.
  void Rearm() {
    auto* spawner = TrafficSpawner::Instance();
    auto* player = PlayerMovement::Active();
    const kw::Vec3 p = player->transform().position();
    int i = 0;
    for (auto& car : spawner->carPool) {
      const float lane = -8.0f - 4.5f * static_cast<float>(i % 3);
      car->transform().SetPosition(kw::Vec3(lane, 0, p.z + 20.0f + 12.0f * static_cast<float>(i)));
      if (!car->activeSelf()) car->SetActive(true);
      ++i;
    }
    auto* scan = ScanManager::Instance();
    auto* radar = RaycastMain::Instance();
    radar->isRayEnabled = true;
    radar->NullTarget();
    TrafficAIManager* first = spawner->_carsManagerRef[0].Get();
    radar->gotTarget = true;
    radar->_Target = &first->gameObject();
    radar->CaughtTrafficCar(first->gameObject());
    (void)scan;
  }

  std::unique_ptr<kw::World> world;
};

// Marks the start of each physics step: the first FixedUpdate of the step.
class StepStart : public kw::Component {
 public:
  kw::bench::BenchClock::time_point* at = nullptr;
  int ExecutionOrder() const override { return std::numeric_limits<int>::min(); }
  void FixedUpdate() override { *at = kw::bench::BenchClock::now(); }
};

// Ends the step sample: added after every engine subsystem, so its step hook runs last.
class StepEnd : public kw::Subsystem {
 public:
  kw::bench::BenchClock::time_point* at = nullptr;
  kw::bench::Samples* steps = nullptr;
  void OnPhysicsStep() override {
    steps->Add(kw::bench::MicrosBetween(*at, kw::bench::BenchClock::now()));
  }
};

void BM_BusiestPatrolFrame(benchmark::State& state) {
  using namespace kw::bench;
  BusyPatrol busy;
  kw::World& world = *busy.world;
  BenchClock::time_point stepStart;
  const int kFrames = FramesToMeasure();
  Samples frames(kFrames), steps(kFrames), stepsUnused(kFrames);
  world.CreateGameObject("StepStart")->AddComponent<StepStart>()->at = &stepStart;
  auto probe = std::make_unique<StepEnd>();
  StepEnd* stepEnd = probe.get();
  stepEnd->at = &stepStart;
  stepEnd->steps = &stepsUnused;
  world.AddSystem(typeid(StepEnd), std::move(probe));
  kw::PhysicsSystem& physics = kw::PhysicsSystem::Of(world);
  busy.Rearm();
  for (int i = 0; i < 60; ++i) world.Frame();  // the probe started, buffers grown

  // Pass 1: frame and step times, allocations. Pass 2: the same frames with the time inside
  // Bullet measured (its clock reads would colour pass 1).
  long long allocations = 0, measured = 0;
  double framesMicros = 0, bulletMicros = 0;
  for (auto _ : state) {
    for (int pass = 0; pass < 2; ++pass) {
      physics.MeasureBulletTime(pass == 1);
      stepEnd->steps = pass == 0 ? &steps : &stepsUnused;
      const double bulletBefore = physics.bulletMicros();
      for (int f = 0; f < kFrames; ++f) {
        if (f % 30 == 0) {
          busy.Rearm();
          world.Frame();  // the re-lock's own start-up is not a steady frame
        }
        const long long allocsBefore = AllocationCount();
        SetAllocationTracing(pass == 0);
        const auto t0 = BenchClock::now();
        world.Frame();
        const double us = MicrosBetween(t0, BenchClock::now());
        SetAllocationTracing(false);
        if (pass == 0) {
          allocations += AllocationCount() - allocsBefore;
          ++measured;
          frames.Add(us);
        } else {
          framesMicros += us;
        }
      }
      if (pass == 1) bulletMicros = physics.bulletMicros() - bulletBefore;
    }
  }
  physics.MeasureBulletTime(false);
  const double cars = static_cast<double>(TrafficSpawner::Instance()->carPool.size());
  std::printf("\nbusiest patrol frame, %g cars on the road, radar on, a scan filling:\n", cars);
  PrintTimes("frame", frames, "us", "frames", 100);
  PrintTimes("physics step (FixedUpdates + step)", steps, "us", "steps", 0);
  PrintFigure("heap allocations per frame", double(allocations) / double(measured), "", 0, true);
  PrintNote("allocations in those frames", double(allocations), "");
  PrintFigure("frame time over time in Bullet", bulletMicros > 0 ? framesMicros / bulletMicros : 0,
              "x", 1.5, true);
  PrintNote("colliders registered", double(physics.ColliderCount()), "");
}
BENCHMARK(BM_BusiestPatrolFrame)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
