// Cost of one headless frame of the engine with 1,000 updating components and 30 routines, and
// the heap allocations a warm frame makes (counted by the replaced global operator new).
#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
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
  const long long atSetup = AllocationCount();
  kw::World world;
  Populate(world);
  // Shows the counter works: building the world allocates.
  state.counters["allocs_in_setup"] = static_cast<double>(AllocationCount() - atSetup);
  for (int i = 0; i < 120; ++i) world.Frame();  // warm: every start done, every buffer grown
  long long frames = 0;
  const long long before = AllocationCount();
  for (auto _ : state) {
    world.Frame();
    ++frames;
  }
  const long long allocations = AllocationCount() - before;
  state.counters["allocs_per_frame"] =
      benchmark::Counter(frames ? static_cast<double>(allocations) / frames : 0.0);
  state.counters["components"] = 1000;
  state.counters["routines"] = 30;
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
