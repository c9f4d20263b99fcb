/*
 * Runs a state machine in which each state plays one clip and may name a next state. Play, Replay
 * and SetController choose a state, and Enter loads its clip into the playback record. Advance
 * lets AnimationSystem::Step play it and follows the next link when the clip ends by itself. The
 * generation number rises with each change and is never reset, so a step in progress notices that
 * it is out of date.
 */
#include <string>

#include "engine_api/Animation.h"
#include "engine_api/Debug.h"
#include "engine_api/GameObject.h"

namespace kw {

void Animator::SetController(ControllerPtr controller) {
  controller_ = std::move(controller);
  current_.clear();
  // With no controller or no states the animator stays like this: no clip, not playing and an
  // empty current state.
  playback_ = ClipPlayback{nullptr, 0.0f, false, false, playback_.generation + 1};
  if (!controller_ || controller_->states.empty()) return;
  const AnimatorState* s = controller_->defaultState.empty()
                               ? &controller_->states.front()
                               : controller_->Find(controller_->defaultState);
  if (s) Enter(*s);
}

// Also used to start the current state again. If the state has no clip, Step does nothing, so the
// state stays playing and its next link is not followed.
void Animator::Enter(const AnimatorState& state) {
  current_ = state.name;
  stateSpeed_ = state.speed;
  const std::uint64_t gen = playback_.generation + 1;
  playback_ = ClipPlayback{state.clip, 0.0f, true, false, gen};
}

bool Animator::HasState(std::string_view state) const {
  return controller_ && controller_->Find(state) != nullptr;
}

void Animator::Play(std::string_view state) {
  const AnimatorState* s = controller_ ? controller_->Find(state) : nullptr;
  if (!s) {
    Debug::LogWarning("Animator on '" + gameObject().name + "' has no state '" +
                      std::string(state) + "'");
    return;
  }
  // This holds even if the state's clip has ended. Replay is the way to start it over.
  if (current_ == s->name) return;  // already there: not restarted
  Enter(*s);
}

void Animator::Replay(std::string_view state) {
  const AnimatorState* s = controller_ ? controller_->Find(state) : nullptr;
  if (!s) {
    Debug::LogWarning("Animator on '" + gameObject().name + "' has no state '" +
                      std::string(state) + "'");
    return;
  }
  Enter(*s);
}

float Animator::normalizedTime() const {
  const float len = playback_.clip ? playback_.clip->length : 0.0f;
  // A missing or zero-length clip counts as finished. At time 0.5 of a 2 second clip the result is
  // 0.25.
  return len > 0 ? playback_.time / len : 1.0f;
}

void Animator::OnEnable() {
  AnimationSystem::Of(world()).Add(*this);
  if (resumeOnEnable_) {
    resumeOnEnable_ = false;
    return;
  }
  // Each activation of the object starts the default state afresh.
  SetController(controller_);
}

void Animator::OnDisable() {
  // Switched off by its own flag: frozen where it is. By the object: restarts when it is back.
  resumeOnEnable_ = !enabled();
  ++playback_.generation;  // ends any event pass in progress
  if (auto* sys = world().SystemOrNull<AnimationSystem>()) sys->Remove(*this);
}

void Animator::Advance(float dt) {
  if (!playback_.playing) return;
  const std::uint64_t gen = playback_.generation;
  AnimationSystem::Step(playback_, dt * speed * stateSpeed_, gameObject());
  // An unchanged generation with playing off means the clip ran out. If a handler stopped it or
  // chose another state, the generation differs and that choice stands.
  if (playback_.generation != gen || playback_.playing || !controller_) return;
  // The clip ended: follow the state's exit to the next state, if any.
  const AnimatorState* now = controller_->Find(current_);
  // The next state starts at time 0, so time left over from this step is not carried into it. A
  // state that names itself repeats.
  if (now && !now->next.empty())
    if (const AnimatorState* next = controller_->Find(now->next)) Enter(*next);
}

}  // namespace kw

namespace kw {
void Animator::ShowFields(FieldSink& f) const {
  f("currentState", current_);
  f("stateTime", playback_.time);
  f("normalizedTime", normalizedTime());
  f("isPlaying", playback_.playing);
  f("speed", speed);
  f("enabled", enabled());
}
}  // namespace kw
