#pragma once
// A cutscene: tracks that animate and switch objects, and signals that call bound handlers at
// marked times. It plays from its start each time its object becomes active, and stops at once,
// with no further signal, when its object is switched off. At its end it holds its last frame
// (or loops). A signal handler may switch off the very sequence and switch on others.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine_api/FieldSink.h"
#include "engine_api/Animation.h"
#include "engine_api/Component.h"

namespace kw {

struct SequenceSignal {
  float time = 0.0f;
  // Either a message by name to an object (with a fixed argument), or a bound handler.
  Ref<GameObject> target;
  std::string method;
  MessageArg argument;
  std::function<void()> handler;
};

struct SequenceTrack {
  Ref<GameObject> target;  // the animated object
  AnimationTrack track;    // its path is relative to the target
};

enum class SequenceWrap { Hold, Loop, None };

class Sequence : public Component {
 public:
  float duration = 1.0f;
  SequenceWrap wrap = SequenceWrap::Hold;
  bool playOnAwake = true;  // play each time the object becomes active
  bool unscaledTime = false;
  std::vector<SequenceTrack> tracks;
  std::vector<SequenceSignal> signals;

  Sequence& Track(Ref<GameObject> target, AnimationTrack track);
  Sequence& Signal(float time, Ref<GameObject> target, std::string method, MessageArg arg = {});
  Sequence& Signal(float time, std::function<void()> handler);
  Sequence& SignalAtEnd(Ref<GameObject> target, std::string method, MessageArg arg = {});

  void Play();  // from the start
  void Stop();
  bool isPlaying() const { return playing_; }
  float time() const { return time_; }
  void ShowFields(FieldSink& f) const override;
  bool finished() const { return finished_; }

  void OnEnable() override;
  void OnDisable() override;
  void Advance(float dt);

 private:
  void Apply(float t);
  bool playing_ = false;
  bool finished_ = false;
  bool started_ = false;
  float time_ = 0.0f;
  std::uint64_t generation_ = 0;
};

}  // namespace kw
