#include "engine/Lifecycle.h"

#include <algorithm>

#include "engine/WorldImpl.h"

namespace kw {

void Lifecycle::Wake(Component& c) {
  if (c.awoken_) return;
  c.awoken_ = true;
  Guarded(c.ClassName(), "Awake", [&] { c.Awake(); });
}

void Lifecycle::Enable(Component& c, std::vector<Component*>& pendingStart) {
  if (c.onEnableCalled_ || !c.enabled_ || c.destroyMarked_) return;
  c.onEnableCalled_ = true;
  if (!c.started_) pendingStart.push_back(&c);
  Guarded(c.ClassName(), "OnEnable", [&] { c.OnEnable(); });
}

void Lifecycle::Attached(Component& c) {
  auto& impl = Inside(world_);
  c.creationOrder_ = ++impl.lastCreation;
  c.executionOrder_ = c.ExecutionOrder();
  GameObject& go = *c.gameObject_;
  if (go.destroyMarked_) {
    // Added to an object on its way out (even from its own OnDestroy): it goes with the object
    // and never joins the phase lists.
    c.destroyMarked_ = true;
    c.dying_ = go.dying_;
    return;
  }
  added_.push_back(&c);
  if (suspended() || !go.activeInHierarchy()) return;
  Wake(c);
  if (go.activeInHierarchy()) Enable(c, pendingStart_);
}

void Lifecycle::Activate(GameObject& go) {
  if (suspended()) return;
  for (std::size_t i = 0; i < go.components_.size(); ++i) {
    if (!go.activeInHierarchy()) return;  // a callback switched the object off again
    Component& c = *go.components_[i];
    if (c.destroyMarked_) continue;
    Wake(c);
    if (go.activeInHierarchy()) Enable(c, pendingStart_);
  }
  auto& children = go.transform_.children_;
  for (std::size_t i = 0; i < children.size(); ++i) {
    GameObject& child = children[i]->gameObject();
    if (child.activeSelf_ && child.activeInHierarchy()) Activate(child);
  }
}

void Lifecycle::DisableOne(Component& c) {
  if (!c.onEnableCalled_) return;
  c.onEnableCalled_ = false;
  Guarded(c.ClassName(), "OnDisable", [&] { c.OnDisable(); });
  c.EndSubscriptions(false);
  for (auto& s : Inside(world_).systems) s->OnComponentDisabled(c);
}

void Lifecycle::Deactivate(GameObject& go) {
  auto& sched = Inside(world_).sched;
  for (std::size_t i = 0; i < go.components_.size(); ++i) {
    Component& c = *go.components_[i];
    // Routines end for good when their object leaves the scene; a disabled component's too.
    if (c.routineCount_ > 0) sched.StopAll(c);
    DisableOne(c);
  }
  auto& children = go.transform_.children_;
  for (std::size_t i = 0; i < children.size(); ++i) {
    GameObject& child = children[i]->gameObject();
    if (child.activeSelf_) Deactivate(child);
  }
}

void Lifecycle::ComponentEnabled(Component& c) {
  if (suspended() || !c.gameObject_->activeInHierarchy()) return;
  Wake(c);
  if (c.gameObject_->activeInHierarchy()) Enable(c, pendingStart_);
}

void Lifecycle::ComponentDisabled(Component& c) { DisableOne(c); }

void Lifecycle::MarkDestroy(GameObject& go) {
  if (go.destroyMarked_) return;
  ++Inside(world_).hierarchyEpoch;
  bool top = true;
  for (Transform* t = go.transform_.parent_; t; t = t->parent_)
    if (t->gameObject().destroyMarked_) top = false;
  go.destroyMarked_ = true;
  auto& sched = Inside(world_).sched;
  for (auto& c : go.components_) {
    c->destroyMarked_ = true;
    if (c->routineCount_ > 0) sched.StopAll(*c);
  }
  for (Transform* child : go.transform_.children_) {
    // Children already marked on their own are carried out with this object.
    GameObject& cg = child->gameObject();
    if (!cg.destroyMarked_) {
      MarkDestroy(cg);
    }
  }
  if (top) destroyObjects_.push_back(&go);
}

void Lifecycle::MarkDestroy(Component& c) {
  if (c.destroyMarked_) return;
  ++Inside(world_).hierarchyEpoch;
  c.destroyMarked_ = true;
  if (c.routineCount_ > 0) Inside(world_).sched.StopAll(c);
  destroyComponents_.push_back(&c);
}

void Lifecycle::CollectSubtree(GameObject& go, std::vector<GameObject*>& out) {
  if (go.dying_) return;
  go.dying_ = true;
  go.destroyMarked_ = true;
  out.push_back(&go);
  for (auto& c : go.components_) {
    c->destroyMarked_ = true;
    c->dying_ = true;
  }
  for (Transform* child : go.transform_.children_) CollectSubtree(child->gameObject(), out);
}

void Lifecycle::CarryOutDestructions() {
  auto& impl = Inside(world_);
  for (int round = 0; round < 64 && HasPendingDestructions(); ++round) {
    ++impl.hierarchyEpoch;
    batchObjects_.swap(destroyObjects_);
    batchComponents_.swap(destroyComponents_);
    dyingObjects_.clear();
    dyingComponents_.clear();
    for (GameObject* go : batchObjects_) CollectSubtree(*go, dyingObjects_);
    for (GameObject* go : dyingObjects_)
      for (auto& c : go->components_) dyingComponents_.push_back(c.get());
    const std::size_t ownComponentsFrom = dyingComponents_.size();
    for (Component* c : batchComponents_) {
      if (c->dying_) continue;  // its object goes too
      c->dying_ = true;
      dyingComponents_.push_back(c);
    }
    batchObjects_.clear();
    batchComponents_.clear();

    for (Component* c : dyingComponents_) DisableOne(*c);
    for (Component* c : dyingComponents_)
      if (c->awoken_) Guarded(c->ClassName(), "OnDestroy", [&] { c->OnDestroy(); });
    for (Component* c : dyingComponents_) c->EndSubscriptions(true);
    for (Component* c : dyingComponents_) {
      impl.sched.ForgetOwner(*c);
      for (auto& s : impl.systems) s->OnComponentDestroyed(*c);
    }
    for (GameObject* go : dyingObjects_)
      for (auto& s : impl.systems) s->OnObjectDestroyed(*go);

    auto dying = [](const Component* c) { return c->dying_; };
    std::erase_if(ordered_, dying);
    for (auto& list : phaseLists_) std::erase_if(list, dying);
    std::erase_if(added_, dying);
    std::erase_if(pendingStart_, dying);
    std::erase_if(destroyComponents_, dying);

    // Children put under a removed object by its own callbacks were not part of this round:
    // they move to the root and go in the next round, with their callbacks.
    for (GameObject* go : dyingObjects_) {
      for (Transform* child : go->transform_.children_) {
        GameObject& late = child->gameObject();
        if (late.dying_) continue;
        child->parent_ = nullptr;
        impl.roots.push_back(&late);
        late.destroyMarked_ = false;  // so that marking it again queues it
        MarkDestroy(late);
      }
    }
    // Detach the tops of the removed trees, then free them.
    for (GameObject* go : dyingObjects_) {
      Transform* parent = go->transform_.parent_;
      if (parent && parent->gameObject().dying_) continue;
      if (parent) {
        std::erase(parent->children_, &go->transform_);
      } else {
        std::erase(impl.roots, go);
      }
    }
    for (std::size_t i = ownComponentsFrom; i < dyingComponents_.size(); ++i) {
      Component* c = dyingComponents_[i];
      std::erase_if(c->gameObject_->components_,
                    [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
    }
    if (!dyingObjects_.empty()) {
      // A freed transform must not stay on the physics layer's list of moved ones.
      bool anyMoved = false;
      for (GameObject* go : dyingObjects_) anyMoved = anyMoved || go->transform_.movedNoted_;
      if (anyMoved)
        std::erase_if(impl.movedTransforms,
                      [](const Transform* t) { return t->gameObject().dying_; });
      std::erase_if(destroyObjects_, [](const GameObject* g) { return g->dying_; });
      std::erase_if(impl.objects, [](const std::unique_ptr<GameObject>& g) { return g->dying_; });
    }
    dyingObjects_.clear();
    dyingComponents_.clear();
  }
  impl.sched.Compact();
}

void Lifecycle::RunStartPass() {
  for (int round = 0; round < 64 && !pendingStart_.empty(); ++round) {
    startBatch_.swap(pendingStart_);
    // Creation orders are unique, so the order is total: a plain sort gives what a stable one
    // would, without the stable sort's scratch buffer taken from the heap on every round.
    std::sort(startBatch_.begin(), startBatch_.end(),
              [](const Component* a, const Component* b) { return ExecutesBefore(a, b); });
    for (std::size_t i = 0; i < startBatch_.size(); ++i) {
      Component* c = startBatch_[i];
      if (c->started_ || c->destroyMarked_ || !c->onEnableCalled_) continue;
      c->started_ = true;
      Guarded(c->ClassName(), "Start", [&] { c->Start(); });
    }
    startBatch_.clear();
  }
  MergeAdded();
}

void Lifecycle::MergeAdded() {
  if (added_.empty()) return;
  auto before = [](const Component* a, const Component* b) { return ExecutesBefore(a, b); };
  // bit 0: every component (the full list).
  // The order is total (creation orders are unique), so the added ones are sorted with a plain
  // sort and merged in from the back: neither takes a scratch buffer from the heap, so a
  // component added in steady play (a car spawned from its pool) costs no allocation once the
  // lists have grown.
  auto merge = [&](std::vector<Component*>& list, std::uint8_t bit) {
    mergeScratch_.clear();
    for (Component* c : added_)
      if (bit == 0 || (c->phases_ & bit)) mergeScratch_.push_back(c);
    if (mergeScratch_.empty()) return;
    std::sort(mergeScratch_.begin(), mergeScratch_.end(), before);
    std::size_t old = list.size(), add = mergeScratch_.size();
    list.resize(old + add);
    for (std::size_t out = old + add; add > 0; --out) {
      if (old > 0 && before(mergeScratch_[add - 1], list[old - 1]))
        list[out - 1] = list[--old];
      else
        list[out - 1] = mergeScratch_[--add];
    }
  };
  merge(ordered_, 0);
  for (int k = 0; k < 4; ++k) merge(phaseLists_[k], kPhases[k]);
  added_.clear();
}

bool Lifecycle::ExecutesBefore(const Component* a, const Component* b) {
  if (a->executionOrder_ != b->executionOrder_) return a->executionOrder_ < b->executionOrder_;
  return a->creationOrder_ < b->creationOrder_;
}

}  // namespace kw
