/*
 * Plays tracks and timed signals for several objects on one shared timeline. Advance moves the
 * time, poses the targets through Apply and then fires the signals that became due, either as a
 * handler call or as a message. Signals stay sorted by time because Advance walks them in list
 * order. Play, and Stop, which OnDisable also calls, raise the generation so that an Advance in
 * progress ends.
 */
#include "engine_api/Sequence.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "engine_api/Debug.h"
#include "engine_api/GameObject.h"
#include "engine_api/Render.h"
#include "engine_api/Transform.h"
#include "engine_api/UI.h"

namespace kw {

Sequence& Sequence::Track(Ref<GameObject> target, AnimationTrack track) {
  tracks.push_back({std::move(target), std::move(track)});
  return *this;
}

Sequence& Sequence::Signal(float time, Ref<GameObject> target, std::string method, MessageArg arg) {
  SequenceSignal s;
  s.time = time;
  s.target = std::move(target);
  s.method = std::move(method);
  s.argument = std::move(arg);
  signals.push_back(std::move(s));
  // The stable sort fires signals with equal times in the order they were added.
  std::stable_sort(
      signals.begin(), signals.end(),
      [](const SequenceSignal& a, const SequenceSignal& b) { return a.time < b.time; });
  return *this;
}

Sequence& Sequence::Signal(float time, std::function<void()> handler) {
  SequenceSignal s;
  s.time = time;
  s.handler = std::move(handler);
  signals.push_back(std::move(s));
  std::stable_sort(
      signals.begin(), signals.end(),
      [](const SequenceSignal& a, const SequenceSignal& b) { return a.time < b.time; });
  return *this;
}

Sequence& Sequence::SignalAtEnd(Ref<GameObject> target, std::string method, MessageArg arg) {
  // The duration is read at this call, so set it before adding end signals.
  return Signal(duration, std::move(target), std::move(method), std::move(arg));
}

void Sequence::Play() {
  playing_ = true;
  finished_ = false;
  // Makes the next Advance include its start time, so that signals at time 0 fire.
  started_ = false;
  time_ = 0.0f;
  ++generation_;
  if (isActiveAndEnabled()) AnimationSystem::Of(world()).Add(*this);
}

void Sequence::Stop() {
  // finished_ is left alone, so a sequence stopped halfway does not report that it reached its
  // end.
  playing_ = false;
  ++generation_;
}

void Sequence::OnEnable() {
  if (playOnAwake) Play();
}

void Sequence::OnDisable() {
  Stop();
  if (auto* sys = world().SystemOrNull<AnimationSystem>()) sys->Remove(*this);
}

void Sequence::Apply(float t) {
  for (auto& st : tracks) {
    if (GameObject* root = st.target.Get()) AnimationSystem::ApplyTrack(st.track, t, *root);
  }
}

// Signals fire in (from, end], with from itself included on the first step and after a wrap.
// Looping with duration 2, time 1.75 and dt 0.5, the first round covers (1.75, 2] and the second
// [0, 0.25].
void Sequence::Advance(float dt) {
  if (!playing_ || !(dt > 0)) return;
  const std::uint64_t gen = generation_;
  float from = time_;
  float to = time_ + dt;
  bool includeStart = !started_;
  started_ = true;
  for (int loops = 0;; ++loops) {
    const float end = std::min(to, duration);
    time_ = end;
    Apply(end);
    // A track may have switched off the object this sequence sits on, which stops it through
    // OnDisable.
    if (generation_ != gen) return;
    // An index is used, and the size is read again each round, because a handler may add signals
    // and move the vector's storage.
    for (std::size_t i = 0; i < signals.size(); ++i) {
      const SequenceSignal& s = signals[i];
      const bool due = (s.time > from || (includeStart && s.time >= from)) && s.time <= end;
      if (!due) continue;
      // Copy: the handler may change the signal list or switch this sequence off.
      SequenceSignal sig = s;
      try {
        if (sig.handler) {
          sig.handler();
        } else {
          // A target that tests false falls back to the sequence's own object.
          GameObject* target = sig.target ? sig.target.Get() : &gameObject();
          if (target && !target->SendMessage(sig.method, sig.argument))
            Debug::LogWarning("Sequence signal '" + sig.method + "' has no receiver on '" +
                              target->name + "'");
        }
      } catch (const std::exception& e) {
        // The error is logged and the remaining signals still get their turn.
        Debug::LogError("Exception in sequence signal of " + gameObject().name + ": " + e.what());
      }
      if (generation_ != gen || !playing_) return;  // the handler stopped or restarted it
    }
    if (to < duration) break;
    // The check for zero duration also keeps the loop finite, since subtracting 0 from the
    // remaining time would never end it.
    if (wrap != SequenceWrap::Loop || duration <= 0) {
      playing_ = false;
      finished_ = true;  // holds its last frame
      return;
    }
    to -= duration;
    from = 0;
    includeStart = true;
    // After 65 full rounds the remaining whole loops are dropped, so one huge time step cannot
    // fire signals for every loop it spans.
    if (loops >= 64) to = std::fmod(to, duration);
  }
}

}  // namespace kw

namespace kw {
void Sequence::ShowFields(FieldSink& f) const {
  f("time", time_);
  f("isPlaying", playing_);
  f("finished", finished_);
  f("enabled", enabled());
}
}  // namespace kw
