// Cost of one frame of the busiest patrol level headless: every pooled car on the road, the
// radar on and a scan running (its meter filling), plus the heap allocations a warm frame makes
// (counted by the replaced global operator new).
#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "engine/MemoryStore.h"
#include "engine_api/Clock.h"
#include "engine_api/EngineLayers.h"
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

void BM_BusiestPatrolFrame(benchmark::State& state) {
  BusyPatrol busy;
  busy.Rearm();
  int frames = 0;
  long long allocations = 0;
  long long measured = 0;
  for (auto _ : state) {
    if (frames % 30 == 0) {
      state.PauseTiming();
      busy.Rearm();
      busy.world->Frame();  // the re-lock's own start-up is not a steady frame
      state.ResumeTiming();
    }
    const long long before = kw::bench::AllocationCount();
    busy.world->Frame();
    allocations += kw::bench::AllocationCount() - before;
    ++measured;
    ++frames;
  }
  state.counters["cars_on_road"] = static_cast<double>(TrafficSpawner::Instance()->carPool.size());
  state.counters["allocs_per_frame"] = measured ? static_cast<double>(allocations) / static_cast<double>(measured) : 0.0;
}
BENCHMARK(BM_BusiestPatrolFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
