/*
 * Advances the registered Animator, Animation and Sequence components once per OnAnimate call. For
 * the first two, the component's Advance calls Step, which moves a ClipPlayback forward, writes
 * the pose with ApplyTracks and then calls FireEvents. Sequence runs its own loop and uses only
 * ApplyTrack. Poses and events can run code that stops or restarts the same playback, so Step
 * remembers the generation number and gives up as soon as it differs.
 */
#include <algorithm>
#include <exception>
#include <string>

#include "engine_api/Animation.h"
#include "engine_api/Debug.h"
#include "engine_api/GameObject.h"
#include "engine_api/Render.h"
#include "engine_api/Sequence.h"
#include "engine_api/Time.h"
#include "engine_api/Transform.h"
#include "engine_api/UI.h"

namespace kw {

// The pointers do not own the components, which add themselves when enabled and remove themselves
// when disabled. scratch is a member so that its memory is reused from frame to frame.
struct AnimationSystem::Impl {
  std::vector<Component*> players;
  std::vector<Component*> scratch;
};

namespace {

// Longest catch-up of a looping clip in one frame, in loops; beyond it the clip just wraps.
constexpr int kMaxLoopsPerFrame = 64;

// Compares addresses only and never reads through c, so OnAnimate can ask about a pointer before
// it touches the component.
bool Registered(const std::vector<Component*>& list, const Component* c) {
  return std::find(list.begin(), list.end(), c) != list.end();
}

}  // namespace

AnimationSystem::AnimationSystem() : impl_(std::make_unique<Impl>()) {
  impl_->players.reserve(64);
  impl_->scratch.reserve(64);
}
AnimationSystem::~AnimationSystem() = default;

// Creates the system on first use. The OnDisable methods ask for SystemOrNull instead, so
// switching a component off does not create one.
AnimationSystem& AnimationSystem::Of(World& world) {
  if (auto* s = world.SystemOrNull<AnimationSystem>()) return *s;
  world.AddSystem(typeid(AnimationSystem), std::make_unique<AnimationSystem>());
  return world.System<AnimationSystem>();
}

// Both Play and OnEnable may add the same player. A second entry would advance it twice in a
// frame.
void AnimationSystem::Add(Component& player) {
  if (!Registered(impl_->players, &player)) impl_->players.push_back(&player);
}

void AnimationSystem::Remove(Component& player) {
  std::erase(impl_->players, &player);
}

void AnimationSystem::OnSceneUnloaded() {}

void AnimationSystem::OnAnimate(float dt) {
  Impl& m = *impl_;
  // Handlers may add or remove players while the pass runs, which would break iteration over the
  // live list. A player added now gets its first step in the next pass.
  m.scratch = m.players;
  const float real = Time::unscaledDeltaTime();
  for (Component* c : m.scratch) {
    // A handler earlier in this pass may have switched this player off.
    if (!Registered(m.players, c) || !c->IsLive()) continue;
    if (auto* a = ComponentCast<Animator>(c))
      a->Advance(a->unscaledTime ? real : dt);
    else if (auto* an = ComponentCast<Animation>(c))
      an->Advance(an->unscaledTime ? real : dt);
    else if (auto* s = ComponentCast<Sequence>(c))
      s->Advance(s->unscaledTime ? real : dt);
  }
}

void AnimationSystem::ApplyTracks(const AnimationClip& clip, float time, GameObject& root) {
  for (const AnimationTrack& tr : clip.tracks) ApplyTrack(tr, time, root);
}

// A missing child or a missing component is skipped silently, so one clip can serve objects that
// have only some of the parts.
void AnimationSystem::ApplyTrack(const AnimationTrack& tr, float time, GameObject& root) {
  {
    GameObject* target = &root;
    if (!tr.path.empty()) {
      Transform* t = root.transform().Find(tr.path);
      if (!t) return;  // the clip animates a part this object does not have
      target = &t->gameObject();
    }
    const Vec4 v = tr.Evaluate(time);
    Transform& t = target->transform();
    switch (tr.property) {
      case TrackProperty::LocalPosition:
        t.SetLocalPosition(Vec3(v));
        break;
      case TrackProperty::LocalRotation:
        t.SetLocalEulerAngles(Vec3(v));
        break;
      case TrackProperty::LocalScale:
        t.SetLocalScale(Vec3(v));
        break;
      case TrackProperty::Active: {
        const bool on = v.x > 0.5f;
        // Tracks are applied at every step, so SetActive is called only when the state really
        // changes.
        if (target->activeSelf() != on) target->SetActive(on);
        break;
      }
      case TrackProperty::Color:
        // A Graphic takes precedence: the MeshRenderer is tinted only if the object has no
        // Graphic.
        if (auto* g = target->GetComponent<Graphic>())
          g->color = {v.x, v.y, v.z, v.w};
        else if (auto* r = target->GetComponent<MeshRenderer>())
          r->color = {v.x, v.y, v.z, v.w};
        break;
      case TrackProperty::ImageFill:
        if (auto* img = target->GetComponent<Image>()) img->SetFillAmount(v.x);
        break;
    }
  }
}

// Fires the events in (from, to], or in [from, to] with includeStart. An event at 0.6 fires in the
// step from 0.4 to 0.6 and not again in the step that starts at 0.6. Returns false once a handler
// has stopped or restarted the playback, and the caller must then leave the record alone.
bool AnimationSystem::FireEvents(const AnimationClip& clip, float from, float to, bool includeStart,
                                 GameObject& root, const ClipPlayback& playback,
                                 std::uint64_t generation) {
  for (std::size_t i = 0; i < clip.events.size(); ++i) {
    const AnimationEvent& e = clip.events[i];
    const bool due = (e.time > from || (includeStart && e.time >= from)) && e.time <= to;
    if (!due) continue;
    bool received = false;
    try {
      received = root.SendMessage(e.function, e.argument);
    } catch (const std::exception& ex) {
      Debug::LogError("Exception in animation event " + e.function + " of " + root.name + ": " +
                      ex.what());
      // Something did receive the event, so the warning about a missing receiver would be
      // misleading.
      received = true;
    }
    if (!received)
      Debug::LogWarning("Animation event '" + e.function + "' of clip '" + clip.name +
                        "' has no receiver on '" + root.name + "'");
    if (playback.generation != generation || !playback.playing) return false;
  }
  return true;
}

void AnimationSystem::Step(ClipPlayback& pb, float dt, GameObject& root) {
  if (!pb.playing || !pb.clip || !(dt > 0)) return;  // frozen at time scale 0
  const ClipPtr clip = pb.clip;  // kept alive even if a handler swaps the playback's clip
  const std::uint64_t gen = pb.generation;
  const float length = clip->length;
  float from = pb.time;
  float to = pb.time + dt;
  // The first step includes its start time. Otherwise an event at time 0 would not fire.
  bool includeStart = !pb.started;
  pb.started = true;
  if (clip->loop && length > 0) {
    // Each round plays up to the clip's end or the target time. With length 1, time 0.75 and dt
    // 0.5, it fires (0.75, 1], wraps to 0.25, fires [0, 0.25] and stops there.
    for (int loops = 0;; ++loops) {
      const float end = std::min(to, length);
      pb.time = end;
      ApplyTracks(*clip, end, root);
      // An Active track may have switched the player off. The record may already belong to a new
      // playback, so nothing more is written to it.
      if (pb.generation != gen) return;
      if (!FireEvents(*clip, from, end, includeStart, root, pb, gen)) return;
      if (to < length) break;
      to -= length;
      from = 0;
      includeStart = true;
      // Drops whole loops after a very long step. For 100.25 seconds of a 1 second clip, 65 full
      // rounds leave 35.25, which becomes 0.25 and is the last round.
      if (loops >= kMaxLoopsPerFrame) to = std::fmod(to, length);
    }
    pb.time = to;
    ApplyTracks(*clip, to, root);
    return;
  }
  // Clips that do not loop come here, and so do looping clips of zero length, which could not
  // wrap. Those stop after one step.
  const float end = std::min(to, length);
  pb.time = end;
  ApplyTracks(*clip, end, root);
  if (pb.generation != gen) return;
  if (!FireEvents(*clip, from, end, includeStart, root, pb, gen)) return;
  if (to >= length) pb.playing = false;  // holds its last pose
}

}  // namespace kw
