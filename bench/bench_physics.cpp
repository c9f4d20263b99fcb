// Cost of one physics step of a busy road: 30 moving boxes with kinematic bodies, 10 trigger
// markers they pass through, and 30 look-ahead rays; plus heap allocations per warm step.
#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine_api/Physics.h"
#include "engine_api/World.h"

namespace {

using namespace kw;

struct Road {
  World world;
  std::vector<GameObject*> cars;
  PhysicsSystem* physics = nullptr;
  int tick = 0;

  Road() {
    for (int i = 0; i < 30; ++i) {
      GameObject* car = world.CreateGameObject("car");
      car->transform().SetPosition({(i % 3) * 3.0f, 0, i * 6.0f});
      car->AddComponent<BoxCollider>()->size = {1.8f, 1.4f, 4.2f};
      car->AddComponent<Rigidbody>();
      cars.push_back(car);
    }
    for (int i = 0; i < 10; ++i) {
      GameObject* marker = world.CreateGameObject("marker");
      marker->transform().SetPosition({3.0f, 0, i * 18.0f});
      auto* c = marker->AddComponent<BoxCollider>();
      c->size = {9.0f, 2.0f, 0.5f};
      c->isTrigger = true;
    }
    physics = &PhysicsSystem::Of(world);
  }

  void Step() {
    ++tick;
    for (std::size_t i = 0; i < cars.size(); ++i) {
      Transform& t = cars[i]->transform();
      Vec3 p = t.position();
      p.z = std::fmod(p.z + 0.4f, 180.0f);
      t.SetPosition(p);
    }
    physics->OnPhysicsStep();
    RaycastHit hit;
    int hits = 0;
    for (std::size_t i = 0; i < cars.size(); ++i) {
      const Vec3 from = cars[i]->transform().position() + Vec3(0, 0, 2.2f);
      hits += Physics::Raycast(from, Vec3(0, 0, 1), hit, 30.0f) ? 1 : 0;
    }
    benchmark::DoNotOptimize(hits);
  }
};

void BM_PhysicsStep30Boxes30Rays(benchmark::State& state) {
  Road road;
  for (int i = 0; i < 200; ++i) road.Step();  // warm: pairs, manifolds, pools
  long long allocations = 0;
  long long steps = 0;
  long long pairs = 0;
  for (auto _ : state) {
    const long long before = kw::bench::AllocationCount();
    road.Step();
    allocations += kw::bench::AllocationCount() - before;
    pairs += static_cast<long long>(road.physics->ActivePairCount());
    ++steps;
  }
  state.counters["allocs_per_step"] = static_cast<double>(allocations) / std::max(1LL, steps);
  state.counters["trigger_pairs"] = static_cast<double>(pairs) / std::max(1LL, steps);
}
BENCHMARK(BM_PhysicsStep30Boxes30Rays)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
