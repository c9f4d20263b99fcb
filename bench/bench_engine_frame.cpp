// Cost of one headless frame of the engine with 1,000 updating components and 30 routines
// (median and p99), and the heap allocations a warm frame makes (counted by the replaced global
// operator new).
#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "bench/Samples.h"

#include <cstdio>
#include "engine_api/Time.h"
#include "engine_api/World.h"

using kw::bench::AllocationCount;

namespace {

class Spinner : public kw::Component {
 public:
  float angle = 0;
  void Update() override {
    angle += 90.0f * kw::Time::deltaTime();
    transform().SetLocalEulerAngles({0, angle, 0});
  }
  void FixedUpdate() override { speed += 0.01f; }
  float speed = 0;
};

class Blinker : public kw::Component {
 public:
  int blinks = 0;
  void Start() override {
    StartCoroutine(Frames());
    StartCoroutine(Seconds());
    StartCoroutine(EndOfFrames());
  }

 private:
  kw::Coroutine Frames() {
    for (;;) {
      ++blinks;
      co_await kw::NextFrame{};
    }
  }
  kw::Coroutine Seconds() {
    for (;;) {
      ++blinks;
      co_await kw::WaitForSeconds{0.05f};
    }
  }
  kw::Coroutine EndOfFrames() {
    for (;;) {
      ++blinks;
      co_await kw::EndOfFrame{};
    }
  }
};

// 1,000 updating components on 100 parents of 9 children, plus 10 objects with 3 routines each.
void Populate(kw::World& w) {
  for (int p = 0; p < 100; ++p) {
    kw::GameObject* parent = w.CreateGameObject("Car");
    parent->AddComponent<Spinner>();
    for (int c = 0; c < 9; ++c)
      w.CreateGameObject("Part", &parent->transform())->AddComponent<Spinner>();
  }
  for (int i = 0; i < 10; ++i) w.CreateGameObject("Lights")->AddComponent<Blinker>();
}

void BM_EngineFrame(benchmark::State& state) {
  using namespace kw::bench;
  const long long atSetup = AllocationCount();
  kw::World world;
  Populate(world);
  const long long setupAllocations = AllocationCount() - atSetup;  // shows the counter works
  for (int i = 0; i < 120; ++i) world.Frame();  // warm: every start done, every buffer grown
  long long frames = 0;
  Samples times(20000);
  const long long before = AllocationCount();
  for (auto _ : state) {
    const auto t0 = BenchClock::now();
    world.Frame();
    times.Add(MicrosBetween(t0, BenchClock::now()));
    ++frames;
  }
  const long long allocations = AllocationCount() - before;
  std::printf("\nengine frame, 1000 updating components, 30 routines:\n");
  PrintTimes("frame", times, "us", "frames", 0);
  PrintFigure("heap allocations per frame", double(allocations) / double(frames), "", 0, true);
  PrintNote("allocations building the world", double(setupAllocations), "");
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond)->Iterations(20000);

}  // namespace

BENCHMARK_MAIN();
