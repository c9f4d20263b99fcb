#pragma once
// The component lifecycle of a world: wake, enable, start, the per-phase visits in execution
// order, disable and the deferred removal of objects and components.
#include <array>
#include <cstddef>
#include <vector>

#include "engine_api/Guard.h"
#include "engine_api/Component.h"
#include "engine_api/GameObject.h"

namespace kw {

class World;

class Lifecycle {
 public:
  explicit Lifecycle(World& world) : world_(world) {}

  // A component was attached; wakes and enables it when its object is active in the scene.
  void Attached(Component& c);
  // The object became active in the scene (it or an ancestor was switched on).
  void Activate(GameObject& go);
  // The object stopped being active in the scene.
  void Deactivate(GameObject& go);
  void ComponentEnabled(Component& c);
  void ComponentDisabled(Component& c);

  void MarkDestroy(GameObject& go);
  void MarkDestroy(Component& c);
  // Carries out every destruction marked so far (end of frame, scene unload, world teardown).
  void CarryOutDestructions();
  bool HasPendingDestructions() const { return !destroyObjects_.empty() || !destroyComponents_.empty(); }

  // Starts everything pending, repeating until nothing new is pending.
  void RunStartPass();
  // Makes components attached since the last call visible to the phase visits.
  void MergeAdded();

  // Visits every started, active-and-enabled component whose class overrides the phase's
  // callback, in execution order.
  template <class F>
  void ForEachRunning(Component::Phase phase, F&& f) {
    const std::vector<Component*>& list = phaseLists_[PhaseIndex(phase)];
    const std::size_t n = list.size();
    for (std::size_t i = 0; i < n; ++i) {
      Component* c = list[i];
      if (c->destroyMarked_ || !c->started_ || !c->onEnableCalled_) continue;
      f(*c);
    }
  }
  // Visits every active-and-enabled component, started or not. Safe to call from inside a
  // phase visit: it changes no list.
  template <class F>
  void ForEachEnabled(F&& f) {
    for (auto* list : {&ordered_, &added_}) {
      const std::size_t n = list->size();
      for (std::size_t i = 0; i < n && i < list->size(); ++i) {
        Component* c = (*list)[i];
        if (c->destroyMarked_ || !c->onEnableCalled_) continue;
        f(*c);
      }
    }
  }

  // While suspended (a scene being built), objects and components wake only when it ends.
  void Suspend() { ++suspended_; }
  void Resume() { --suspended_; }
  bool suspended() const { return suspended_ > 0; }

  // Lower execution order first, then creation order: the one order of every phase.
  static bool ExecutesBefore(const Component* a, const Component* b);
  static void Wake(Component& c);
  static void Enable(Component& c, std::vector<Component*>& pendingStart);

 private:
  void DisableOne(Component& c);
  void CollectSubtree(GameObject& go, std::vector<GameObject*>& out);

  static constexpr int PhaseIndex(Component::Phase p) {
    return p == Component::kFixedUpdate ? 0 : p == Component::kUpdate ? 1 : p == Component::kLateUpdate ? 2 : 3;
  }
  static constexpr Component::Phase kPhases[4] = {Component::kFixedUpdate, Component::kUpdate,
                                                  Component::kLateUpdate, Component::kOnGUI};

  World& world_;
  int suspended_ = 0;
  std::vector<Component*> ordered_;
  // ordered_ cut down to the components of each phase (same order).
  std::vector<Component*> phaseLists_[4];
  std::vector<Component*> added_;
  std::vector<Component*> pendingStart_;
  std::vector<Component*> startBatch_;
  std::vector<Component*> mergeScratch_;  // MergeAdded's sorted additions, kept for its capacity
  std::vector<GameObject*> destroyObjects_;
  std::vector<Component*> destroyComponents_;
  std::vector<GameObject*> batchObjects_;
  std::vector<Component*> batchComponents_;
  std::vector<GameObject*> dyingObjects_;
  std::vector<Component*> dyingComponents_;
};

}  // namespace kw
