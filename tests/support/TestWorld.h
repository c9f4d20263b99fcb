#pragma once
// A world for tests: virtual clock (60 frames a second unless told), fixed seed, in-memory store,
// optional scene registry, and helpers to run frames and read the captured log.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/MemoryStore.h"
#include "engine_api/Audio.h"
#include "engine_api/Clock.h"
#include "engine_api/Debug.h"
#include "engine_api/SceneManager.h"
#include "engine_api/World.h"

namespace kw::test {

struct TestWorldOptions {
  std::uint64_t seed = 12345;
  double fps = 60.0;
  std::shared_ptr<SceneRegistry> scenes;
  std::shared_ptr<KeyValueStore> store;  // null = a fresh MemoryStore
};

class TestWorld {
 public:
  explicit TestWorld(TestWorldOptions o = {})
      : clock(std::make_shared<VirtualClock>(o.fps)),
        store(o.store ? o.store : std::make_shared<MemoryStore>()),
        scenes(o.scenes ? o.scenes : std::make_shared<SceneRegistry>()),
        world((AudioSystem::SetRecordingByDefault(true), WorldOptions{o.seed, store, clock, scenes})) {}

  World* operator->() { return &world; }
  World& operator*() { return world; }

  void Frames(int n = 1) {
    for (int i = 0; i < n; ++i) world.Frame();
  }
  // Runs frames until `seconds` of virtual wall time have passed.
  void RunSeconds(double seconds) {
    const double end = clock->Now() + seconds - 1e-9;
    while (clock->Now() < end) world.Frame();
  }
  // Runs frames until `done` holds (checked after each frame); false when maxFrames ran out.
  bool RunUntil(const std::function<bool()>& done, int maxFrames = 10000) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      world.Frame();
    }
    return done();
  }
  // Registers a scene built by `build`.
  void AddScene(int index, std::string name, std::function<void(World&)> build) {
    scenes->Add(SceneDef{index, std::move(name), std::move(build)});
  }

  // The log as captured in this world.
  std::size_t Mark() const { return Debug::LineCount(); }
  std::vector<std::string> LinesSince(std::size_t mark, std::string_view containing = {}) const {
    std::vector<std::string> out;
    const auto& lines = Debug::Lines();
    for (std::size_t i = mark > Debug::FirstLine() ? mark - Debug::FirstLine() : 0; i < lines.size(); ++i)
      if (containing.empty() || lines[i].text.find(containing) != std::string::npos)
        out.push_back(lines[i].text);
    return out;
  }
  bool Logged(std::string_view containing) const { return !LinesSince(0, containing).empty(); }
  std::size_t CountLogged(std::string_view containing) const {
    return LinesSince(0, containing).size();
  }
  std::size_t ErrorCount() const {
    std::size_t n = 0;
    for (auto& l : Debug::Lines()) n += l.level == LogLevel::Error ? 1 : 0;
    return n;
  }

  std::shared_ptr<VirtualClock> clock;
  std::shared_ptr<KeyValueStore> store;
  std::shared_ptr<SceneRegistry> scenes;
  World world;
};

// Records callbacks of components as "name:Callback" lines, in call order.
struct Trace {
  std::vector<std::string> lines;
  void Add(std::string_view who, std::string_view what) {
    lines.push_back(std::string(who) + ":" + std::string(what));
  }
  std::string Joined() const {
    std::string s;
    for (auto& l : lines) s += (s.empty() ? "" : " ") + l;
    return s;
  }
  void Clear() { lines.clear(); }
};

}  // namespace kw::test
