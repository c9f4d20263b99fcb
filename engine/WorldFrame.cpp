// The main loop of a world: one Frame() in the fixed phase order, and the scene switch.
#include <algorithm>

#include "engine_api/Guard.h"
#include "engine/WorldImpl.h"

namespace kw {

namespace {
template <class F>
void EachSystem(World::Impl& impl, std::string_view hook, F&& f) {
  for (std::size_t i = 0; i < impl.systems.size(); ++i) {
    Subsystem* s = impl.systems[i].get();
    if (s) Guarded("Subsystem", hook, [&] { f(*s); });
  }
}

struct CurrentScope {
  explicit CurrentScope(World& w) : previous(World::CurrentOrNull()) { w.MakeCurrent(); }
  ~CurrentScope() {
    if (previous) previous->MakeCurrent();
  }
  World* previous;
};
}  // namespace

void World::Frame() {
  auto& impl = *impl_;
  if (impl.inFrame) {
    Debug::LogError("World::Frame called from inside a frame; ignored");
    return;
  }
  CurrentScope scope(*this);
  impl.inFrame = true;
  auto& t = impl.time;

  impl.options.clock->BeginFrame();
  const double now = impl.options.clock->Now();
  t.unscaledDelta = std::max(0.0, now - t.lastWall);
  t.lastWall = now;
  t.wallNow = now;
  t.frameScale = t.requestedScale;
  t.scaledDelta = std::min(t.unscaledDelta * t.frameScale, FrameTime::kMaxScaledDelta);
  t.gameTime += t.scaledDelta;
  t.unscaledTime += t.unscaledDelta;
  ++t.frame;

  if (!impl.pendingLoads.empty()) {
    PendingLoad load = impl.pendingLoads.front();
    impl.pendingLoads.erase(impl.pendingLoads.begin());
    SwitchScene(load.buildIndex, load.op.get(), false);
  }

  // 1. Input, sampled once for the whole frame.
  EachSystem(impl, "OnInput", [](Subsystem& s) { s.OnInput(); });
  // 2. Start pass.
  impl.life.RunStartPass();
  // 3. Physics steps due this frame.
  t.fixedAccumulator = std::min(t.fixedAccumulator + t.scaledDelta, FrameTime::kMaxScaledDelta);
  while (t.fixedAccumulator >= FrameTime::kFixedStep - 1e-9) {
    t.fixedAccumulator -= FrameTime::kFixedStep;
    ++t.fixedSteps;
    t.inFixedStep = true;
    impl.life.ForEachRunning(Component::kFixedUpdate, [](Component& c) {
      Guarded(c.ClassName(), "FixedUpdate", [&] { c.FixedUpdate(); });
    });
    EachSystem(impl, "OnPhysicsStep", [](Subsystem& s) { s.OnPhysicsStep(); });
    impl.sched.AfterPhysicsStep();
    t.inFixedStep = false;
  }
  if (t.fixedAccumulator < 0.0) t.fixedAccumulator = 0.0;
  // 4. UI events.
  EachSystem(impl, "OnUIEvents", [](Subsystem& s) { s.OnUIEvents(); });
  // 5. Per-frame updates.
  impl.life.ForEachRunning(Component::kUpdate, [](Component& c) {
    Guarded(c.ClassName(), "Update", [&] { c.Update(); });
  });
  // 6. Whatever fell due.
  impl.sched.RunDue();
  // 7. Animation.
  const float dt = static_cast<float>(t.scaledDelta);
  EachSystem(impl, "OnAnimate", [dt](Subsystem& s) { s.OnAnimate(dt); });
  // 8. Late updates.
  impl.life.ForEachRunning(Component::kLateUpdate, [](Component& c) {
    Guarded(c.ClassName(), "LateUpdate", [&] { c.LateUpdate(); });
  });
  // 9. The interface pass records its labels, then the frontend draws the frame.
  DrawGUI();
  if (impl.render) Guarded("Renderer", "draw", [&] { impl.render(); });
  // 10. End of frame.
  impl.sched.RunEndOfFrame();
  // 11. Destructions marked during the frame.
  impl.life.CarryOutDestructions();
  impl.inFrame = false;
}

void World::SwitchScene(int buildIndex, AsyncOperation* op, bool first) {
  auto& impl = *impl_;
  const SceneDef* def = impl.options.scenes->ByIndex(buildIndex);
  if (!def) {
    Debug::LogError("Scene with build index " + std::to_string(buildIndex) +
                    " is not in the build list");
    return;
  }
  // The old scene goes completely (disable, destroy) before anything of the new one wakes.
  std::vector<Ref<GameObject>> survivors;
  for (GameObject* root : std::vector<GameObject*>(impl.roots)) {
    if (root->surviveLoads_) {
      survivors.emplace_back(root);
    } else {
      impl.life.MarkDestroy(*root);
    }
  }
  impl.life.CarryOutDestructions();
  if (!first) EachSystem(impl, "OnSceneUnloaded", [](Subsystem& s) { s.OnSceneUnloaded(); });

  RenderSettings::ResetForScene();
  impl.activeScene = def->buildIndex;
  impl.activeSceneName = def->name;
  const std::uint64_t createdBefore = impl.lastCreation;
  impl.life.Suspend();
  // A scene that cannot be built (its content failed its checks) would play half-built, and a
  // player could be stuck in it: the game stops with the reason instead.
  try {
    def->build(*this);
  } catch (const std::exception& e) {
    impl.app.fatalError = "the scene " + def->name + " could not be built: " + e.what();
  } catch (...) {
    impl.app.fatalError = "the scene " + def->name + " could not be built";
  }
  if (!impl.app.fatalError.empty()) {
    Debug::LogError(impl.app.fatalError);
    impl.app.quit = true;
  }
  impl.life.Resume();
  for (std::size_t i = 0; i < impl.roots.size(); ++i) {
    GameObject* root = impl.roots[i];
    if (root->creationOrder_ > createdBefore && root->activeSelf_ && !root->destroyMarked_)
      impl.life.Activate(*root);
  }
  if (op) {
    op->isDone = true;
    op->progress = 1.0f;
  }
  if (!first) {
    for (auto& ref : survivors) {
      GameObject* go = ref.Get();
      if (!go) continue;
      for (Component* c : go->GetComponentsInChildren<Component>()) {
        if (!c->isActiveAndEnabled()) continue;
        Guarded(c->ClassName(), "OnSceneLoaded", [&] { c->OnSceneLoaded(def->buildIndex); });
      }
    }
  }
}

void World::LoadFirstScene(int buildIndex) {
  CurrentScope scope(*this);
  SwitchScene(buildIndex, nullptr, true);
  // The launch counts as one return to the foreground.
  impl_->life.ForEachEnabled([](Component& c) {
    Guarded(c.ClassName(), "OnApplicationPause", [&] { c.OnApplicationPause(false); });
  });
}

}  // namespace kw
