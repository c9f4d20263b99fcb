// The static fronts of the engine (Time, Debug, Random, PlayerPrefs, SceneManager, Application,
// Screen, RenderSettings, QualitySettings) on the current world.
#include <chrono>
#include <cstdio>

#include "engine_api/Guard.h"
#include "engine_api/PlayerPrefs.h"
#include "engine/WorldImpl.h"
#include "engine_api/Random.h"
#include "engine_api/Time.h"

namespace kw {

namespace {
// For calls that need a current world. The log uses WOrNull instead, since lines may be written
// before a world exists or after it is gone.
World::Impl& W() { return Inside(World::Current()); }
World::Impl* WOrNull() {
  World* w = World::CurrentOrNull();
  return w ? &Inside(*w) : nullptr;
}
}  // namespace

// ---- Time
float Time::deltaTime() {
  auto& t = W().time;
  // Code in a physics step sees the fixed 0.02 s, so its results do not depend on the frame rate.
  return t.inFixedStep ? static_cast<float>(FrameTime::kFixedStep)
                       : static_cast<float>(t.scaledDelta);
}
float Time::unscaledDeltaTime() { return static_cast<float>(W().time.unscaledDelta); }
float Time::fixedDeltaTime() { return static_cast<float>(FrameTime::kFixedStep); }
// Returns the value last written, even while this frame's deltas still use the old one.
float Time::timeScale() { return W().time.requestedScale; }
// Negative values become 0, and so does NaN, because the comparison is false for it.
void Time::SetTimeScale(float scale) { W().time.requestedScale = scale > 0.0f ? scale : 0.0f; }
double Time::time() { return W().time.gameTime; }
double Time::unscaledTime() { return W().time.unscaledTime; }
double Time::realtimeSinceStartup() {
  auto& impl = W();
  // Reads the clock anew, so it moves on within a frame, while time() and unscaledTime() return
  // stored values.
  return impl.options.clock->Now() - impl.time.wallStart;
}
long long Time::frameCount() { return W().time.frame; }
bool Time::inFixedStep() { return W().time.inFixedStep; }

// ---- Debug
namespace {
void Write(LogLevel level, std::string_view text) {
  World::Impl* impl = WOrNull();
  if (!impl) {
    // The length is passed along because a string_view need not end in a zero byte.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
    return;
  }
  const long long frame = impl->time.frame;
  impl->logLines.PushWith([&](LogLine& kept) {
    kept.level = level;
    kept.text.assign(text);
    kept.frame = frame;
  });
  // The sinks get the stored line, so what they write is what Debug::Lines() returns.
  const LogLine& line = impl->logLines.items().back();
  for (auto& sink : impl->sinks) {
    try {
      sink->Write(line);
    } catch (...) {
      // A broken sink must not take the game down; the line is still kept in memory.
    }
  }
}
}  // namespace

void Debug::Log(std::string_view text) { Write(LogLevel::Info, text); }
void Debug::LogWarning(std::string_view text) { Write(LogLevel::Warning, text); }
void Debug::LogError(std::string_view text) { Write(LogLevel::Error, text); }
const std::vector<LogLine>& Debug::Lines() {
  // Static, so the returned reference stays valid when there is no world.
  static const std::vector<LogLine> none;
  World::Impl* impl = WOrNull();
  return impl ? impl->logLines.items() : none;
}
std::size_t Debug::LineCount() {
  World::Impl* impl = WOrNull();
  return impl ? impl->logLines.total() : 0;
}
std::size_t Debug::FirstLine() {
  World::Impl* impl = WOrNull();
  return impl ? impl->logLines.first() : 0;
}

void LogCallbackException(std::string_view who, std::string_view callback, std::string_view what) {
  std::string text = "Exception in ";
  text.append(who).append(".").append(callback).append(": ").append(what);
  Debug::LogError(text);
}

// ---- Random
int Random::Range(int minInclusive, int maxExclusive) {
  // An empty or reversed range returns its lower end; the distribution below must not be given a
  // maximum under its minimum.
  if (maxExclusive <= minInclusive) return minInclusive;
  // The distribution includes both ends, hence the minus 1: Range(0, 3) gives 0, 1 or 2.
  std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
  return d(W().rng);
}
float Random::Range(float minInclusive, float maxInclusive) {
  if (maxInclusive <= minInclusive) return minInclusive;
  // 53 random bits over [0, 1] with both ends reachable.
  const double u = static_cast<double>(W().rng() >> 11) / static_cast<double>((1ull << 53) - 1);
  // Worked out in double, since the width of a range such as -3e38 to 3e38 does not fit in a
  // float.
  const float v = static_cast<float>(minInclusive + (static_cast<double>(maxInclusive) - minInclusive) * u);
  // Rounding must not carry the result past the upper end.
  return v > maxInclusive ? maxInclusive : v;
}
float Random::value() { return Range(0.0f, 1.0f); }
// Both forms of Range draw from this one generator, so an extra draw anywhere shifts the numbers
// that follow it.
void Random::InitState(std::uint64_t seed) { W().rng.seed(seed); }

// ---- PlayerPrefs
KeyValueStore& PlayerPrefs::Store() { return *W().options.store; }
int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
  auto v = Store().Get(key);
  // The stored type must match: a key written with SetFloat gives the default here, although
  // HasKey reports it.
  if (v && std::holds_alternative<std::int32_t>(*v)) return std::get<std::int32_t>(*v);
  return defaultValue;
}
float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
  auto v = Store().Get(key);
  if (v && std::holds_alternative<float>(*v)) return std::get<float>(*v);
  return defaultValue;
}
void PlayerPrefs::SetInt(std::string_view key, int value) {
  Store().Set(key, static_cast<std::int32_t>(value));
}
void PlayerPrefs::SetFloat(std::string_view key, float value) { Store().Set(key, value); }
bool PlayerPrefs::HasKey(std::string_view key) { return Store().Get(key).has_value(); }
void PlayerPrefs::DeleteKey(std::string_view key) { Store().Delete(key); }
void PlayerPrefs::DeleteAll() { Store().DeleteAll(); }
void PlayerPrefs::Save() { Store().Save(); }

// ---- SceneManager
void SceneRegistry::Add(SceneDef def) {
  // A build index is unique: adding it again replaces the scene in its place.
  for (auto& s : scenes_)
    if (s.buildIndex == def.buildIndex) {
      s = std::move(def);
      return;
    }
  scenes_.push_back(std::move(def));
}
const SceneDef* SceneRegistry::ByIndex(int buildIndex) const {
  for (auto& s : scenes_)
    if (s.buildIndex == buildIndex) return &s;
  return nullptr;
}
const SceneDef* SceneRegistry::ByName(std::string_view name) const {
  for (auto& s : scenes_)
    if (s.name == name) return &s;
  return nullptr;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
  auto op = std::make_shared<AsyncOperation>();
  auto& impl = W();
  // An unknown index logs an error and still returns an operation, so callers need no null check,
  // but nothing is queued for it.
  if (!impl.options.scenes->ByIndex(buildIndex)) {
    Debug::LogError("Scene with build index " + std::to_string(buildIndex) +
                    " couldn't be loaded: it is not in the build list");
    return op;
  }
  op->progress = 0.9f;
  // Only queues the load, so the active scene is unchanged when this returns. The queue shares the
  // operation with the caller, who can follow it there.
  impl.pendingLoads.push_back(PendingLoad{buildIndex, op});
  return op;
}
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
  // Names are turned into build indices, so both forms queue in the same way. If two scenes share
  // a name, the first one added wins.
  const SceneDef* def = W().options.scenes->ByName(name);
  if (!def) {
    Debug::LogError("Scene '" + std::string(name) +
                    "' couldn't be loaded: it is not in the build list");
    return std::make_shared<AsyncOperation>();
  }
  return LoadSceneAsync(def->buildIndex);
}
// Dropping the returned operation does not cancel the load, because the queue holds its own
// reference.
void SceneManager::LoadScene(int buildIndex) { LoadSceneAsync(buildIndex); }
void SceneManager::LoadScene(std::string_view name) { LoadSceneAsync(name); }
int SceneManager::GetActiveSceneBuildIndex() { return W().activeScene; }
std::string SceneManager::GetActiveSceneName() { return W().activeSceneName; }
int SceneManager::sceneCountInBuildSettings() {
  return static_cast<int>(W().options.scenes->All().size());
}

// ---- Application and Screen
void Application::Quit() { W().app.quit = true; }
bool Application::quitRequested() { return W().app.quit; }
const std::string& Application::fatalError() { return W().app.fatalError; }
void Application::SetTargetFrameRate(int fps) { W().app.targetFrameRate = fps; }
int Application::targetFrameRate() { return W().app.targetFrameRate; }
void Application::SetSleepTimeoutNever() { W().app.sleepNever = true; }
bool Application::sleepTimeoutNever() { return W().app.sleepNever; }
bool Application::isPaused() { return W().app.paused; }
// Kept in the preferences and not in the world's state, and on until the player has chosen
// otherwise.
bool Application::vSync() { return PlayerPrefs::GetInt("vsync", 1) != 0; }
void Application::SetVSync(bool on) {
  PlayerPrefs::SetInt("vsync", on ? 1 : 0);
  PlayerPrefs::Save();
}
void Application::SendPause(bool paused) {
  auto& impl = W();
  // Repeating the current state sends nothing, so components hear of each change once.
  if (impl.app.paused == paused) return;
  // Set before the callbacks, so isPaused() already gives the new value inside them.
  impl.app.paused = paused;
  impl.life.ForEachEnabled([paused](Component& c) {
    // Each enabled component gets the pause call first, then the focus call with the opposite
    // value: pausing sends true, then false.
    Guarded(c.ClassName(), "OnApplicationPause", [&] { c.OnApplicationPause(paused); });
    Guarded(c.ClassName(), "OnApplicationFocus", [&] { c.OnApplicationFocus(!paused); });
  });
}

int Screen::width() { return W().app.screenWidth; }
int Screen::height() { return W().app.screenHeight; }
void Screen::SetSize(int width, int height) {
  auto& app = W().app;
  app.screenWidth = width;
  app.screenHeight = height;
}
int Screen::refreshRate() { return W().app.refreshRate; }
void Screen::SetRefreshRate(int hz) { W().app.refreshRate = hz; }

// ---- Render settings
RenderSettingsData& RenderSettings::Get() { return W().renderSettings; }
void RenderSettings::ResetForScene() { W().renderSettings = RenderSettingsData{}; }

int QualitySettings::GetQualityLevel() { return W().app.qualityLevel; }
void QualitySettings::SetQualityLevel(int level) {
  // Out of range levels are pulled to the nearest end: -1 becomes 0 and 7 becomes 2.
  W().app.qualityLevel = std::clamp(level, 0, levelCount() - 1);
}
// Must equal the number of names in LevelName, which is indexed up to this count minus 1.
int QualitySettings::levelCount() { return 3; }
const char* QualitySettings::LevelName(int level) {
  static const char* const names[] = {"Low", "Medium", "High"};
  return names[std::clamp(level, 0, levelCount() - 1)];
}

// ---- Clock
namespace {
class SystemClock : public Clock {
 public:
  double Now() override {
    using namespace std::chrono;
    // While held, the reading stays at the moment of holding. Held at 10 s and released at 15 s,
    // the clock has 5 s to subtract, so at 16 s it reads 11. The steady clock also ignores changes
    // to the system's time.
    const auto at = held_ ? heldAt_ : steady_clock::now();
    return duration<double>(at - start_).count() - heldSeconds_;
  }
  void Hold(bool held) override {
    using namespace std::chrono;
    // Without this, a second hold would move heldAt_ and make the frozen clock jump, and a second
    // release would subtract the same pause again.
    if (held == held_) return;
    if (held) heldAt_ = steady_clock::now();
    else heldSeconds_ += duration<double>(steady_clock::now() - heldAt_).count();
    held_ = held;
  }

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  std::chrono::steady_clock::time_point heldAt_;
  double heldSeconds_ = 0;
  bool held_ = false;
};
}  // namespace

std::shared_ptr<Clock> MakeSystemClock() { return std::make_shared<SystemClock>(); }

}  // namespace kw
