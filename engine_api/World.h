#pragma once
// One run of the game: every object, the clocks, the scheduler, the store, the random generator,
// the log, the loaded scene and the per-run "static" state of the game's classes. A world is the
// current world of its thread while it exists (World::Current()), so the static fronts (Time,
// Debug, Random, PlayerPrefs, SceneManager) reach it without globals of their own.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine_api/Component.h"
#include "engine_api/GameObject.h"
#include "engine_api/Prefab.h"

namespace kw {

class KeyValueStore;
class Clock;
class LogSink;
class SceneRegistry;
class Services;
class Subsystem;
struct AsyncOperation;

struct WorldOptions {
  std::uint64_t seed = 0;               // 0 = seed from the clock
  std::shared_ptr<KeyValueStore> store;  // null = in-memory store
  std::shared_ptr<Clock> clock;          // null = virtual clock at 60 frames a second
  std::shared_ptr<SceneRegistry> scenes; // builders of scenes by build index; may be null
};

class World {
 public:
  explicit World(WorldOptions options = {});
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World& Current();       // aborts with a clear message when no world exists
  static World* CurrentOrNull();
  void MakeCurrent();

  // Objects. New objects are active and at the root unless a parent is given.
  GameObject* CreateGameObject(std::string name, Transform* parent = nullptr);
  // Copies a template: (a) at its stored pose, (b) at a world pose, (c) under a parent with the
  // template's pose as local pose, (d) under a parent at local origin.
  GameObject* Instantiate(const Prefab& prefab);
  GameObject* Instantiate(const Prefab& prefab, const Vec3& position, const Quat& rotation);
  GameObject* Instantiate(const Prefab& prefab, Transform* parent, bool atLocalOrigin = false);
  void Destroy(GameObject* object, float delaySeconds = 0.0f);
  void Destroy(Component* component);
  // The same through a Ref: an empty or dead Ref destroys nothing.
  template <class T>
  void Destroy(const Ref<T>& target, float delaySeconds = 0.0f) {
    if (T* p = target.Get()) {
      if constexpr (std::is_base_of_v<GameObject, T>) {
        Destroy(static_cast<GameObject*>(p), delaySeconds);
      } else {
        Destroy(static_cast<Component*>(p));
      }
    }
  }
  void DontDestroyOnLoad(GameObject* object);

  // Every component of class T on objects active in the scene, in hierarchy order.
  template <class T>
  std::vector<T*> FindObjectsOfType() const;
  template <class T>
  T* FindObjectOfType() const;
  // By name at the root, or by "/"-separated path from a root ("Canvas/MainMenu/Play").
  GameObject* Find(std::string_view pathOrName, bool includeInactive = true) const;
  std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
  const std::vector<GameObject*>& RootObjects() const;
  std::size_t ObjectCount() const;

  // Runs one frame of the main loop (input, start pass, fixed steps, UI events, updates, due
  // work, animation, late updates, drawing, end of frame, destruction, scene swap).
  void Frame();
  // The desktop frontend draws here (phase 9, right after the interface pass); headless leaves
  // it empty.
  void SetRenderCallback(std::function<void()> draw);
  // The interface pass (run by Frame): OnGUI of every started, active-and-enabled component, in
  // execution order.
  void DrawGUI();

  // Builds the first scene at launch (no scene-loaded notification; one resume notification to
  // every active component after the wake). Its start pass runs in the next Frame().
  void LoadFirstScene(int buildIndex);

  // Runs `work` on the main thread in the next frame's "what fell due" phase. Thread-safe: SDK and
  // service callbacks arriving on other threads come back to the game this way.
  void Post(std::function<void()> work);

  // Where this world's log lines go besides its own memory.
  void AddLogSink(std::shared_ptr<LogSink> sink);

  // Per-run state of game classes (the game's class-wide "static" fields): one default-constructed T per
  // world, created on first use.
  template <class T>
  T& Statics();

  // Engine subsystems (physics, UI, animation, audio, input): registered once per world by the
  // engine; reached by type.
  template <class T>
  T& System();
  template <class T>
  T* SystemOrNull();
  void AddSystem(std::type_index type, std::unique_ptr<Subsystem> system);

  Services& services();

  // The engine's inside (engine/WorldImpl.h), reached only from engine/EngineAccess.h.
  struct Impl;

 private:
  friend struct EngineAccess;
  std::unique_ptr<Impl> impl_;
  void* StaticsSlot(const std::type_info& type, void* (*make)(), void (*destroy)(void*));
  Subsystem* SystemSlot(const std::type_info& type) const;
  [[noreturn]] static void MissingSystem(const char* typeName);
  void SwitchScene(int buildIndex, AsyncOperation* op, bool first);
  void CollectComponents(const std::function<bool(Component*)>& match,
                         std::vector<Component*>& out) const;
};

// An engine subsystem owned by the world. The frame loop calls its phase hooks.
class Subsystem {
 public:
  virtual ~Subsystem() = default;
  virtual void OnInput() {}             // phase 1: sample input
  virtual void OnPhysicsStep() {}        // phase 3: after FixedUpdate of each step
  virtual void OnUIEvents() {}           // phase 4
  virtual void OnAnimate(float /*dt*/) {}  // phase 7
  virtual void OnObjectDestroyed(GameObject& /*go*/) {}
  virtual void OnComponentDisabled(Component& /*c*/) {}
  // Right before a component's memory goes (after its OnDestroy); drop every pointer to it.
  virtual void OnComponentDestroyed(Component& /*c*/) {}
  virtual void OnSceneUnloaded() {}
};

template <class T>
std::vector<T*> World::FindObjectsOfType() const {
  std::vector<Component*> found;
  CollectComponents([](Component* c) { return ComponentCast<T>(c) != nullptr; }, found);
  std::vector<T*> out;
  out.reserve(found.size());
  for (auto* c : found) out.push_back(ComponentCast<T>(c));
  return out;
}

template <class T>
T* World::FindObjectOfType() const {
  auto all = FindObjectsOfType<T>();
  return all.empty() ? nullptr : all.front();
}

template <class T>
T& World::Statics() {
  void* p = StaticsSlot(
      typeid(T), []() -> void* { return new T(); },
      [](void* q) { delete static_cast<T*>(q); });
  return *static_cast<T*>(p);
}

template <class T>
T& World::System() {
  Subsystem* s = SystemSlot(typeid(T));
  if (!s) MissingSystem(typeid(T).name());
  return *static_cast<T*>(s);
}
template <class T>
T* World::SystemOrNull() {
  return static_cast<T*>(SystemSlot(typeid(T)));
}

// Free fronts on the current world, as game code reads best.
template <class T>
std::vector<T*> FindObjectsOfType() {
  return World::Current().FindObjectsOfType<T>();
}
template <class T>
T* FindObjectOfType() {
  return World::Current().FindObjectOfType<T>();
}
inline GameObject* Instantiate(const Prefab& p) { return World::Current().Instantiate(p); }
inline GameObject* Instantiate(const Prefab& p, const Vec3& pos, const Quat& rot) {
  return World::Current().Instantiate(p, pos, rot);
}
inline GameObject* Instantiate(const Prefab& p, Transform* parent, bool atLocalOrigin = false) {
  return World::Current().Instantiate(p, parent, atLocalOrigin);
}
inline void Destroy(GameObject* go, float delay = 0.0f) { World::Current().Destroy(go, delay); }
inline void Destroy(Component* c) { World::Current().Destroy(c); }
template <class T>
void Destroy(const Ref<T>& target, float delay = 0.0f) {
  World::Current().Destroy(target, delay);
}
inline void DontDestroyOnLoad(GameObject* go) { World::Current().DontDestroyOnLoad(go); }

}  // namespace kw
