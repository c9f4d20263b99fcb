/*
 * Creates, copies, finds and destroys the objects of a world, and keeps its per-type statics and
 * subsystems. A thread may hold several worlds, with one of them current for code that asks
 * through Current(). One list owns the objects in creation order, while the root list and the
 * child lists form the hierarchy that the searches walk. Destroy() only marks or schedules; marked
 * objects go when CarryOutDestructions() runs, as at the end of Frame(). The destructor takes
 * everything down in a set order while its world is current.
 */
#include "engine_api/World.h"

#include <cstdio>
#include <cstdlib>
#include <random>

#include "engine_api/Guard.h"
#include "engine/MemoryStore.h"
#include "engine/WorldImpl.h"
#include "engine/gui/GUILabelList.h"

namespace kw {

namespace {
thread_local World* tCurrent = nullptr;
// Worlds alive on this thread, oldest first: the current world falls back to the newest one left.
thread_local std::vector<World*> tLive;

// Despite the name no clock is read: two 32-bit draws from random_device fill the high and low
// halves.
std::uint64_t SeedFromClock() {
  std::random_device rd;
  return (static_cast<std::uint64_t>(rd()) << 32) ^ rd();
}
}  // namespace

World::Impl::Impl(World& w, WorldOptions o)
    : world(w), options(std::move(o)), life(w), sched(w, time) {
  if (!options.store) options.store = std::make_shared<MemoryStore>();
  if (!options.clock) options.clock = std::make_shared<VirtualClock>(60.0);
  if (!options.scenes) options.scenes = std::make_shared<SceneRegistry>();
  // Zero means "pick one". The chosen seed is written back to the options, so the one in use can
  // be read there.
  if (options.seed == 0) options.seed = SeedFromClock();
  rng.seed(options.seed);
  // Needs the default clock set above. Starting lastWall at the present makes the first frame's
  // delta count from the world's creation, not from zero.
  time.wallStart = time.lastWall = time.wallNow = options.clock->Now();
  // The log's lines are made once, here, so writing a line in a frame never asks the heap.
  logLines.Prefill([] {
    LogLine line{LogLevel::Info, {}, 0};
    line.text.reserve(kLogLineRoom);
    return line;
  });
}

World::World(WorldOptions options) {
  // Set before Impl is built, so anything its construction runs that asks for the current world
  // gets this one.
  tCurrent = this;
  tLive.push_back(this);
  impl_ = std::make_unique<Impl>(*this, std::move(options));
}

World::~World() {
  World* outer = tCurrent;
  tCurrent = this;
  auto& impl = *impl_;
  // Everything goes, survivors too, with their disable and destroy callbacks.
  for (GameObject* root : std::vector<GameObject*>(impl.roots)) impl.life.MarkDestroy(*root);
  impl.life.CarryOutDestructions();
  impl.sched.Shutdown();
  // Whatever is left goes without the physics layer looking at its transforms again.
  impl.trackMoves = false;
  // These point into the objects freed on the next line, so the list is emptied first.
  impl.movedTransforms.clear();
  impl.objects.clear();
  // Newest first, so a system can still use one registered before it while it is being destroyed.
  for (auto it = impl.systems.rbegin(); it != impl.systems.rend(); ++it) it->reset();
  impl.systems.clear();
  impl.systemsMemo = {};
  for (auto it = impl.staticsOrder.rbegin(); it != impl.staticsOrder.rend(); ++it) {
    auto& slot = impl.statics.at(*it);
    slot.destroy(slot.ptr);
  }
  impl.statics.clear();
  impl.staticsMemo = {};
  std::erase(tLive, this);
  // If another world was current it becomes so again; otherwise the newest one left takes over.
  // With A and B alive and B current, destroying A leaves B current, and destroying B makes A
  // current.
  tCurrent = (outer == this || outer == nullptr) ? (tLive.empty() ? nullptr : tLive.back()) : outer;
}

// The current world is kept per thread, so a call from a thread that has made none ends the
// process.
World& World::Current() {
  if (!tCurrent) {
    std::fputs("kerbwatch: no world exists on this thread (create a kw::World first)\n", stderr);
    std::abort();
  }
  return *tCurrent;
}
World* World::CurrentOrNull() { return tCurrent; }
void World::MakeCurrent() { tCurrent = this; }

GameObject* World::CreateGameObject(std::string name, Transform* parent) {
  auto& impl = *impl_;
  auto go = std::make_unique<GameObject>(*this, std::move(name));
  GameObject* raw = go.get();
  // Numbers start at 1 and only grow; SwitchScene() compares them to tell the new scene's roots
  // from the survivors.
  raw->creationOrder_ = ++impl.lastCreation;
  impl.objects.push_back(std::move(go));
  if (parent) {
    raw->transform_.parent_ = parent;
    parent->children_.push_back(&raw->transform_);
    // A child made under a parent already marked is marked as well, so it goes with the parent.
    if (parent->gameObject().destroyMarked_) impl.life.MarkDestroy(*raw);
  } else {
    impl.roots.push_back(raw);
  }
  return raw;
}

namespace {
enum class Placement { Stored, WorldPose, UnderParent, ParentOrigin };
}

// Builds the copy while it is inactive and activates it last, so its components wake with the
// final pose and name. A stored pose is set before the builder runs, which may then change it; a
// world pose or the parent's origin is set afterwards and overrides the builder. An empty template
// gives nullptr, and one that is not active by default leaves the copy inactive.
static GameObject* Copy(World& w, const Prefab& prefab, Placement how, const Vec3& pos,
                        const Quat& rot, Transform* parent) {
  if (!prefab) {
    Debug::LogError("Instantiate: the template is empty");
    return nullptr;
  }
  GameObject* root = w.CreateGameObject(prefab.name(), parent);
  root->SetActive(false);  // no component yet: nothing runs
  Transform& t = root->transform();
  if (how == Placement::Stored || how == Placement::UnderParent) {
    t.SetLocalPosition(prefab.position());
    t.SetLocalRotation(prefab.rotation());
  }
  Guarded(prefab.name(), "template builder", [&] { prefab.Build(*root); });
  if (how == Placement::WorldPose) {
    t.SetPosition(pos);
    t.SetRotation(rot);
  } else if (how == Placement::ParentOrigin) {
    t.SetLocalPosition(Vec3(0));
    t.SetLocalRotation(Quat(1, 0, 0, 0));
  }
  root->name = prefab.name() + "(Clone)";
  if (prefab.activeByDefault()) root->SetActive(true);
  return root;
}

GameObject* World::Instantiate(const Prefab& prefab) {
  return Copy(*this, prefab, Placement::Stored, {}, {}, nullptr);
}
GameObject* World::Instantiate(const Prefab& prefab, const Vec3& position, const Quat& rotation) {
  return Copy(*this, prefab, Placement::WorldPose, position, rotation, nullptr);
}
GameObject* World::Instantiate(const Prefab& prefab, Transform* parent, bool atLocalOrigin) {
  return Copy(*this, prefab, atLocalOrigin ? Placement::ParentOrigin : Placement::UnderParent, {},
              {}, parent);
}

// Null or no longer live objects are ignored. A delay of zero or less marks the object at once.
void World::Destroy(GameObject* object, float delaySeconds) {
  if (!object || !object->IsLive()) return;
  if (delaySeconds > 0.0f) {
    impl_->sched.DestroyLater(*object, delaySeconds);
  } else {
    impl_->life.MarkDestroy(*object);
  }
}

void World::Destroy(Component* component) {
  if (!component || !component->IsLive()) return;
  impl_->life.MarkDestroy(*component);
}

void World::DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  // The mark goes on the root, because a scene switch looks only at roots: keeping a child keeps
  // its whole tree.
  object->transform().root()->gameObject().surviveLoads_ = true;
}

namespace {
// Depth first, parent before children. An inactive or marked object hides its whole subtree, so
// checking activeSelf() on the way down is enough.
GameObject* FindByName(GameObject& go, std::string_view name, bool includeInactive) {
  if (go.IsDestroyMarked() || (!includeInactive && !go.activeSelf())) return nullptr;
  if (go.name == name) return &go;
  for (Transform* child : go.transform().children())
    if (GameObject* f = FindByName(child->gameObject(), name, includeInactive)) return f;
  return nullptr;
}

void CollectTag(GameObject& go, std::string_view tag, std::vector<GameObject*>& out) {
  if (!go.activeSelf() || go.IsDestroyMarked()) return;
  if (go.tag == tag) out.push_back(&go);
  for (Transform* child : go.transform().children()) CollectTag(child->gameObject(), tag, out);
}
}  // namespace

// The match function runs while the live lists are being walked, so it must not add or remove
// objects or components.
void World::CollectComponents(const std::function<bool(Component*)>& match,
                              std::vector<Component*>& out) const {
  // Hierarchy order over objects active in the scene; marked objects and components are skipped.
  auto visit = [&](auto& self, GameObject& go) -> void {
    if (!go.activeSelf_ || go.destroyMarked_) return;
    for (auto& c : go.components_)
      if (!c->destroyMarked_ && match(c.get())) out.push_back(c.get());
    for (Transform* child : go.transform_.children_) self(self, child->gameObject());
  };
  for (GameObject* root : impl_->roots) visit(visit, *root);
}

// With a slash, the first part names a root and the rest is resolved below it; roots sharing that
// name are tried in turn, with no fallback to a search by name. A plain name is tried on all roots
// before any child: with roots A (holding a child X) and X, "X" gives the root.
GameObject* World::Find(std::string_view pathOrName, bool includeInactive) const {
  const std::size_t slash = pathOrName.find('/');
  if (slash != std::string_view::npos) {
    const std::string_view first = pathOrName.substr(0, slash);
    for (GameObject* root : impl_->roots) {
      if (root->name != first || root->IsDestroyMarked()) continue;
      Transform* t = root->transform().Find(std::string(pathOrName.substr(slash + 1)));
      if (t && (includeInactive || t->gameObject().activeInHierarchy())) return &t->gameObject();
    }
    return nullptr;
  }
  for (GameObject* root : impl_->roots)
    if (root->name == pathOrName && !root->IsDestroyMarked() &&
        (includeInactive || root->activeSelf()))
      return root;
  for (GameObject* root : impl_->roots)
    if (GameObject* f = FindByName(*root, pathOrName, includeInactive)) return f;
  return nullptr;
}

std::vector<GameObject*> World::FindGameObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  for (GameObject* root : impl_->roots) CollectTag(*root, tag, out);
  return out;
}

// This is the live list, so a caller that creates, destroys or reparents while looping should walk
// a copy, as SwitchScene() does.
const std::vector<GameObject*>& World::RootObjects() const { return impl_->roots; }
std::size_t World::ObjectCount() const { return impl_->objects.size(); }

void World::SetRenderCallback(std::function<void()> draw) { impl_->render = std::move(draw); }

void World::DrawGUI() {
  GUILabelList::Of(*this).BeginPass();
  impl_->life.ForEachRunning(Component::kOnGUI, [](Component& c) {
    Guarded(c.ClassName(), "OnGUI", [&] { c.OnGUI(); });
  });
}

void World::Post(std::function<void()> work) { impl_->sched.Post(std::move(work)); }

void World::AddLogSink(std::shared_ptr<LogSink> sink) {
  if (sink) impl_->sinks.push_back(std::move(sink));
}

// Makes the value on first request and returns the same pointer afterwards. A memo slot shared by
// two types only costs a map lookup, since the type's address is compared.
void* World::StaticsSlot(const std::type_info& type, void* (*make)(), void (*destroy)(void*)) {
  auto& impl = *impl_;
  auto& memo = impl.staticsMemo[Impl::MemoIndex(type)];
  if (memo.type == &type) return memo.ptr;
  void* p;
  if (auto it = impl.statics.find(type); it != impl.statics.end()) {
    p = it->second.ptr;
  } else {
    p = make();
    impl.statics.emplace(type, Impl::StaticSlot{p, destroy});
    // Recorded after make() returns, so a static that requests another while being made is listed
    // after it and destroyed before it.
    impl.staticsOrder.push_back(type);
  }
  memo = {&type, p};
  return p;
}

Subsystem* World::SystemSlot(const std::type_info& type) const {
  auto& memo = impl_->systemsMemo[Impl::MemoIndex(type)];
  if (memo.type == &type) return static_cast<Subsystem*>(memo.ptr);
  auto it = impl_->systemsByType.find(type);
  // A miss is not remembered, so a system added later is found.
  if (it == impl_->systemsByType.end()) return nullptr;
  memo = {&type, it->second};
  return it->second;
}

void World::MissingSystem(const char* typeName) {
  std::fprintf(stderr, "kerbwatch: the engine subsystem %s is not registered with this world\n",
               typeName);
  std::abort();
}

void World::AddSystem(std::type_index type, std::unique_ptr<Subsystem> system) {
  if (!system) return;
  auto& impl = *impl_;
  impl.systemsMemo = {};  // a replaced system must not be answered from the memo
  if (auto it = impl.systemsByType.find(type); it != impl.systemsByType.end()) {
    // The replacement takes over the old one's slot, which keeps its place in the order of the
    // frame hooks and of the tear-down.
    for (auto& s : impl.systems)
      if (s.get() == it->second) s = std::move(system), it->second = s.get();
    return;
  }
  impl.systemsByType[type] = system.get();
  impl.systems.push_back(std::move(system));
}

Services& World::services() { return impl_->services; }

}  // namespace kw
