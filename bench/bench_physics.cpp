// Cost of one physics step of a busy road: 30 moving boxes with kinematic bodies, 10 trigger
// markers they pass through, and 30 look-ahead rays: median and p99 per step, and the heap
// allocations of a warm step.
#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "bench/Samples.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "engine_api/Physics.h"
#include "engine_api/World.h"

namespace {

using namespace kw;

// The moves, the physics step and the rays run on one thread in a fixed order, and the world is
// never advanced by a full frame.
struct Road {
  World world;
  std::vector<GameObject*> cars;
  PhysicsSystem* physics = nullptr;
  int tick = 0;

  Road() {
    for (int i = 0; i < 30; ++i) {
      GameObject* car = world.CreateGameObject("car");
      // Three lanes at x 0, 3 and 6, so car 4 starts at x 3, z 24 and cars sharing a lane are 18
      // apart.
      car->transform().SetPosition({(i % 3) * 3.0f, 0, i * 6.0f});
      car->AddComponent<BoxCollider>()->size = {1.8f, 1.4f, 4.2f};
      car->AddComponent<Rigidbody>();
      cars.push_back(car);
    }
    for (int i = 0; i < 10; ++i) {
      GameObject* marker = world.CreateGameObject("marker");
      marker->transform().SetPosition({3.0f, 0, i * 18.0f});
      auto* c = marker->AddComponent<BoxCollider>();
      // Centred on x 3, a width of 9 spans -1.5 to 7.5 and so reaches across all three lanes.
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
      // Wraps the road at 180, so z 179.8 becomes 0.2 and the traffic never runs out.
      p.z = std::fmod(p.z + 0.4f, 180.0f);
      t.SetPosition(p);
    }
    physics->OnPhysicsStep();
    RaycastHit hit;
    int hits = 0;
    for (std::size_t i = 0; i < cars.size(); ++i) {
      // Starts 0.1 beyond the car's own front face (half of 4.2 is 2.1), so the ray does not begin
      // inside its own box.
      const Vec3 from = cars[i]->transform().position() + Vec3(0, 0, 2.2f);
      hits += Physics::Raycast(from, Vec3(0, 0, 1), hit, 30.0f) ? 1 : 0;
    }
    // Keeps the hit count observable, so the compiler cannot discard it as unused.
    benchmark::DoNotOptimize(hits);
  }
};

void BM_PhysicsStep30Boxes30Rays(benchmark::State& state) {
  using namespace kw::bench;
  Road road;
  for (int i = 0; i < 200; ++i) road.Step();  // warm: pairs, manifolds, pools
  long long allocations = 0;
  long long steps = 0;
  long long pairs = 0;
  // Matches the Iterations count below. Add runs before the second allocation reading, so anything
  // it allocated would count towards the step.
  Samples times(20000);
  for (auto _ : state) {
    const long long before = AllocationCount();
    const auto t0 = BenchClock::now();
    road.Step();
    times.Add(MicrosBetween(t0, BenchClock::now()));
    allocations += AllocationCount() - before;
    pairs += static_cast<long long>(road.physics->ActivePairCount());
    ++steps;
  }
  std::printf("\nphysics step, 30 moving boxes, 10 trigger markers, 30 rays:\n");
  PrintTimes("step (moves, step, rays)", times, "us", "steps", 0);
  PrintFigure("heap allocations per step", double(allocations) / double(steps), "", 0, true);
  PrintNote("trigger pairs per step", double(pairs) / double(steps), "");
}
// The fixed count stops the library from rerunning the function to pick its own, which would print
// the figures repeatedly.
BENCHMARK(BM_PhysicsStep30Boxes30Rays)->Unit(benchmark::kMicrosecond)->Iterations(20000);

}  // namespace

BENCHMARK_MAIN();
