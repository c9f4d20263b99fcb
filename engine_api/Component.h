#pragma once
// Base of every piece of game behaviour attached to a game object.
//
// Lifecycle (all callbacks optional): Awake once when the component first exists on an object
// active in the scene; OnEnable each time it becomes active-and-enabled; Start once, before its
// first FixedUpdate/Update/LateUpdate/trigger callback (at the next start pass); OnDisable each time
// it stops being active-and-enabled (deactivation, disabling, destruction, scene unload);
// OnDestroy once. Destruction is deferred to the end of the frame.
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <variant>
#include <vector>

#include "engine_api/Coroutine.h"
#include "engine_api/Event.h"
#include "engine_api/Object.h"

namespace kw {

class GameObject;
class Transform;
class Collider;
class World;
struct PointerEventData;
class FieldSink;

// The fixed argument of a message sent by name (animation events, scene button bindings,
// sequence signals): none, int, float, string or bool.
using MessageArg = std::variant<std::monostate, int, float, std::string, bool>;

class Component : public Object {
 public:
  ~Component() override;

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;
  const std::string& name() const;
  const std::string& tag() const;
  World& world() const;

  // Lifecycle callbacks.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  // The immediate-mode interface pass (screen pixels, origin top left).
  virtual void OnGUI() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  // Raised on surviving objects after every completed scene load but the first.
  virtual void OnSceneLoaded(int /*buildIndex*/) {}

  // The fields a tester may read, by the game's names (engine_api/FieldSink.h).
  virtual void ShowFields(FieldSink& /*fields*/) const {}

  // Triggers (sent to components of both sides' objects, also when the component is disabled).
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}

  // Pointer events for UI elements that catch touches and objects with colliders under the
  // pointer. Drag goes to the object the press began on; exit is also sent when the finger lifts.
  virtual void OnPointerDown(const PointerEventData& /*e*/) {}
  virtual void OnPointerUp(const PointerEventData& /*e*/) {}
  virtual void OnPointerClick(const PointerEventData& /*e*/) {}
  virtual void OnPointerEnter(const PointerEventData& /*e*/) {}
  virtual void OnPointerExit(const PointerEventData& /*e*/) {}
  virtual void OnDrag(const PointerEventData& /*e*/) {}
  // True when this component wants pointer events (the engine then considers it in hit tests).
  virtual bool ReceivesPointerEvents() const { return false; }

  // Start order across components: lower first, then creation order.
  virtual int ExecutionOrder() const { return 0; }

  // The per-frame callbacks a class overrides, as found by AddComponent: the frame visits only
  // the components that have something to do in each phase.
  enum Phase : std::uint8_t { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4, kOnGUI = 8 };
  template <class T>
  static constexpr std::uint8_t PhasesOf();
  // The class name as the game names it (for CallFunction, logs); set by AddComponent.
  const std::string& ClassName() const { return className_; }

  bool enabled() const { return enabled_; }
  // Start has run (subsystems hold trigger callbacks back until it has).
  bool hasStarted() const { return started_; }
  void SetEnabled(bool on);
  bool isActiveAndEnabled() const;

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInParent() const;  // self first, then ancestors
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponents() const;

  // Frame-stepped routines. A named routine can be stopped by name.
  CoroutineHandle StartCoroutine(Coroutine routine);
  CoroutineHandle StartCoroutine(std::string name, Coroutine routine);
  void StopCoroutine(CoroutineHandle handle);
  void StopCoroutine(std::string_view name);
  void StopAllCoroutines();
  bool IsRoutineRunning(CoroutineHandle handle) const;

  // Awaited sequences (millisecond delays on the wall clock).
  void StartAsync(Task sequence);

  // Timed calls in game time, by name; never fire at time scale 0; cancelled on destruction.
  void Invoke(std::string name, float delaySeconds, std::function<void()> call);
  void InvokeRepeating(std::string name, float delaySeconds, float repeatSeconds,
                       std::function<void()> call);
  void CancelInvoke();
  void CancelInvoke(std::string_view name);
  bool IsInvoking(std::string_view name) const;

  // Listens to a static event or a UI event (a button's onClick...) while this component is
  // enabled: the subscription ends by itself right after the next OnDisable, so listen from
  // OnEnable. With Until::Destroy it ends only when the component is destroyed (listeners made
  // once, in Awake or on first use). An exception thrown by the handler is logged under this
  // component's class name.
  enum class Until { Disable, Destroy };
  template <class E, class F>
  void Listen(E& event, F&& handler, Until until = Until::Disable) {
    subscriptions_.push_back(
        {event.Subscribe(this, std::forward<F>(handler), ClassName()), until == Until::Destroy});
  }

  // Methods reachable by name (animation events, scene bindings, signals, CallFunction).
  void BindMessage(std::string name, std::function<void(const MessageArg&)> handler);
  // Runs the bound method; false when this component has no method of that name.
  bool ReceiveMessage(std::string_view name, const MessageArg& arg = {});

 protected:
  Component() = default;

 private:
  friend class World;
  friend class GameObject;
  friend class Lifecycle;
  friend class Scheduler;
  GameObject* gameObject_ = nullptr;
  std::string className_;
  bool enabled_ = true;
  // Lifecycle bookkeeping, owned by the world.
  bool awoken_ = false;
  bool started_ = false;
  bool onEnableCalled_ = false;  // currently between OnEnable and OnDisable
  bool destroyMarked_ = false;
  bool dying_ = false;           // being removed in the current destruction batch
  int executionOrder_ = 0;       // ExecutionOrder() cached when attached
  std::uint8_t phases_ = 0xF;    // Phase bits this component's class overrides
  std::uint16_t typeSlot_ = 0;   // the class's slot for ComponentCast (0: none, cast by RTTI)
  int routineCount_ = 0;         // routines started and not yet ended
  std::uint64_t creationOrder_ = 0;
  std::vector<std::pair<std::string, std::function<void(const MessageArg&)>>> messages_;
  struct Held {
    Subscription subscription;
    bool untilDestroy;
  };
  std::vector<Held> subscriptions_;
  // Ends the subscriptions made by Listen: those bound to disabling, or all of them.
  void EndSubscriptions(bool all);
  template <class T>
  friend T* ComponentCast(Component* c);
};

// The slot of a component class for ComponentCast, given once per class when it is first
// attached (0 when the table is full: such classes are cast with dynamic_cast every time).
std::uint16_t ComponentTypeSlot(const std::type_info& type);
inline constexpr int kComponentCastSlots = 512;
// Per target class: 0 not yet asked, 1 the slot's class is not a T, 2 it is.
template <class T>
inline std::atomic<std::uint8_t> componentCastTable[kComponentCastSlots];

// dynamic_cast<T*>(c), answered from a table once each component class has been asked about T:
// the lookups that walk every object (the interface hit test, GetComponent) would otherwise
// spend most of their time comparing type names. The answer depends only on the two classes.
template <class T>
T* ComponentCast(Component* c) {
  if constexpr (std::is_base_of_v<T, Component>) {
    return c;
  } else if constexpr (!std::is_base_of_v<Component, T>) {
    return dynamic_cast<T*>(c);  // an interface beside Component: no shortcut
  } else {
    const unsigned slot = c->typeSlot_;
    if (slot == 0) return dynamic_cast<T*>(c);
    auto& known = componentCastTable<T>[slot];
    switch (known.load(std::memory_order_relaxed)) {
      case 1:
        return nullptr;
      case 2:
        return static_cast<T*>(c);
      default: {
        T* t = dynamic_cast<T*>(c);
        known.store(t ? 2 : 1, std::memory_order_relaxed);
        return t;
      }
    }
  }
}
template <class T>
const T* ComponentCast(const Component* c) {
  return ComponentCast<T>(const_cast<Component*>(c));
}

}  // namespace kw

#include "engine_api/GameObject.h"

namespace kw {
template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
  auto c = std::make_unique<T>(std::forward<Args>(args)...);
  T* raw = c.get();
  AttachComponent(std::move(c), TypeNameOf<T>(), Component::PhasesOf<T>());
  return raw;
}

template <class T>
constexpr std::uint8_t Component::PhasesOf() {
  // A class that declares the callback (or inherits it from a class that does) names it with
  // its own type; one that does not still names Component's empty default.
  std::uint8_t m = 0;
  if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) m |= kFixedUpdate;
  if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) m |= kUpdate;
  if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) m |= kLateUpdate;
  if constexpr (!std::is_same_v<decltype(&T::OnGUI), void (Component::*)()>) m |= kOnGUI;
  return m;
}

template <class T>
T* GameObject::GetComponent() const {
  for (auto& c : components_)
    if (auto* t = ComponentCast<T>(c.get()); t && c->IsLive() && !c->destroyMarked_) return t;
  return nullptr;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const Transform* t = &transform_; t; t = t->parent())
    if (auto* c = t->gameObject().GetComponent<T>()) return c;
  return nullptr;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (includeInactive || activeInHierarchy())
    if (auto* c = GetComponent<T>()) return c;
  for (Transform* child : transform_.children())
    if (auto* c = child->gameObject().GetComponentInChildren<T>(includeInactive)) return c;
  return nullptr;
}

template <class T>
void GameObject::AppendOwnComponents(std::vector<T*>& out) const {
  for (auto& c : components_)
    if (auto* t = ComponentCast<T>(c.get()); t && !c->destroyMarked_) out.push_back(t);
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  AppendOwnComponents(out);
  return out;
}

template <class T>
void GameObject::AppendComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
  if (includeInactive || activeInHierarchy()) AppendOwnComponents(out);
  for (Transform* child : transform_.children())
    child->gameObject().AppendComponentsInChildren(out, includeInactive);
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  AppendComponentsInChildren(out, includeInactive);
  return out;
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
  out.clear();
  AppendComponentsInChildren(out, includeInactive);
}


template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInParent() const {
  return gameObject_->GetComponentInParent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponents() const {
  return gameObject_->GetComponents<T>();
}
}  // namespace kw
