#pragma once
// Animation: clips (content data), state machines (Animator) and clip players (Animation).
//
// A clip has a length, a loop flag, tracks and events. A track animates one property of the
// animated object or of a descendant found by a "/" path: local position, local rotation (Euler
// degrees), local scale, the active flag, a colour (the object's Graphic, else its MeshRenderer)
// or an Image's fill. Keys are interpolated linearly (the active flag steps). An event calls a
// method by name (Component::ReceiveMessage) with an optional fixed argument on every component
// of the animated object; it fires once each time playback passes its time, the end included
// when a frame overshoots it, and never while frozen or at time scale 0.
//
// Clips are registered per world by name (scene builders, or assets loaded at start-up) and
// shared by every player.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine_api/FieldSink.h"
#include "engine_api/Component.h"
#include "engine_api/Math.h"
#include "engine_api/World.h"

namespace kw {

enum class TrackProperty { LocalPosition, LocalRotation, LocalScale, Active, Color, ImageFill };

struct AnimationKey {
  float time = 0.0f;
  Vec4 value{0, 0, 0, 0};  // xyz for vectors, rgba for colours, x for fill and active (>0.5 on)
};

struct AnimationTrack {
  std::string path;  // "" = the animated object itself
  TrackProperty property = TrackProperty::LocalPosition;
  std::vector<AnimationKey> keys;  // by time
  Vec4 Evaluate(float time) const;
};

struct AnimationEvent {
  float time = 0.0f;
  std::string function;
  MessageArg argument;
};

struct AnimationClip {
  std::string name;
  float length = 1.0f;
  bool loop = false;
  std::vector<AnimationTrack> tracks;
  std::vector<AnimationEvent> events;  // kept sorted by time

  AnimationClip() = default;
  AnimationClip(std::string n, float len, bool looping = false)
      : name(std::move(n)), length(len), loop(looping) {}

  // Builder helpers for scene code and content loaders.
  AnimationClip& Position(std::string path, std::vector<std::pair<float, Vec3>> keys);
  AnimationClip& Rotation(std::string path, std::vector<std::pair<float, Vec3>> eulerKeys);
  AnimationClip& Scale(std::string path, std::vector<std::pair<float, Vec3>> keys);
  AnimationClip& Active(std::string path, std::vector<std::pair<float, bool>> keys);
  AnimationClip& Tint(std::string path, std::vector<std::pair<float, Color>> keys);
  AnimationClip& Fill(std::string path, std::vector<std::pair<float, float>> keys);
  AnimationClip& Event(float time, std::string function, MessageArg arg = {});
  // An event at the clip's end ("OnComplete" and the like).
  AnimationClip& EndEvent(std::string function, MessageArg arg = {});
};

using ClipPtr = std::shared_ptr<const AnimationClip>;

// The clips of the current world, by name.
class AnimationClips {
 public:
  static ClipPtr Register(AnimationClip clip);  // replaces a clip of the same name
  static ClipPtr Find(std::string_view name);   // null when unknown
  // Loads clips and state machines from a JSON file (see docs/engine-layers.md); throws
  // std::runtime_error naming the file and the field on bad content.
  static void LoadFile(const std::string& path);
  static void LoadJson(const std::string& jsonText, const std::string& sourceName);
};

// Playback cursor shared by Animator, Animation and Sequence (engine side).
struct ClipPlayback {
  ClipPtr clip;
  float time = 0.0f;
  bool playing = false;
  bool started = false;          // events at time 0 still due when false
  std::uint64_t generation = 0;  // bumped by every Play/Stop, so an event handler that switches
                                 // clips ends the old clip's event pass
};

// A state of a state machine: a clip (may be null: an empty state), a speed, and an optional
// state to go to when a non-looping clip ends.
struct AnimatorState {
  std::string name;
  ClipPtr clip;
  float speed = 1.0f;
  std::string next;
};

struct AnimatorController {
  std::string name;
  std::vector<AnimatorState> states;
  std::string defaultState;  // "" = the first state
  const AnimatorState* Find(std::string_view stateName) const;
};
using ControllerPtr = std::shared_ptr<const AnimatorController>;

// The state machines of the current world, by name (content, like the clips).
class AnimatorControllers {
 public:
  static ControllerPtr Register(AnimatorController controller);
  static ControllerPtr Find(std::string_view name);
};

// Plays named states. Each time its object becomes active it starts its default state from the
// beginning. Disabling freezes it where it is; enabling resumes.
class Animator : public Component {
 public:
  float speed = 1.0f;
  bool unscaledTime = false;  // advance in real time (pause screens)
  // The skeleton mapping the figure's clips drive ("" = the figure's own). Our figures share one
  // skeleton, so the window draws every avatar alike; the field is kept so a figure can be given
  // another mapping and get its own back.
  std::string avatar;

  void SetController(ControllerPtr controller);  // starts its default state, pose kept
  const ControllerPtr& controller() const { return controller_; }
  // Switches to the start of the state; a state that is already playing is not restarted. An
  // unknown state logs a warning and changes nothing.
  void Play(std::string_view state);
  // Starts the state from the beginning even when it is the current one.
  void Replay(std::string_view state);
  bool HasState(std::string_view state) const;
  const std::string& currentState() const { return current_; }
  void ShowFields(FieldSink& f) const override;
  float stateTime() const { return playback_.time; }
  float normalizedTime() const;
  bool isPlaying() const { return playback_.playing; }

  void OnEnable() override;
  void OnDisable() override;

  // Engine side: advance by dt seconds (already scaled or unscaled as configured).
  void Advance(float dt);

 private:
  void Enter(const AnimatorState& state);
  ControllerPtr controller_;
  std::string current_;
  float stateSpeed_ = 1.0f;
  ClipPlayback playback_;
  bool resumeOnEnable_ = false;  // disabled by its own switch: frozen, resumes
};

// Plays clips by name; optionally the default clip each time its object becomes active.
class Animation : public Component {
 public:
  std::vector<ClipPtr> clips;
  std::string defaultClip;  // "" = the first clip
  bool playAutomatically = true;
  bool unscaledTime = false;
  float speed = 1.0f;

  void AddClip(ClipPtr clip);
  // From the start, replacing what was playing. false (and a warning) for an unknown clip.
  bool Play();
  bool Play(std::string_view clip);
  void Stop();
  bool isPlaying() const { return playback_.playing; }
  bool IsPlaying(std::string_view clip) const;
  const AnimationClip* currentClip() const { return playback_.clip.get(); }
  float time() const { return playback_.time; }

  void OnEnable() override;
  void OnDisable() override;
  void Advance(float dt);

 private:
  ClipPlayback playback_;
  bool resumeOnEnable_ = false;
};

// The per-world animation layer: advances Animators, Animations and Sequences in phase 7.
class AnimationSystem : public Subsystem {
 public:
  AnimationSystem();
  ~AnimationSystem() override;
  static AnimationSystem& Of(World& world);  // installs itself on first use

  void OnAnimate(float dt) override;
  void OnSceneUnloaded() override;

  void Add(Component& player);
  void Remove(Component& player);

  // Applies a clip's tracks at `time` to `root` and fires its events in (from, to] (and [0, to]
  // on the first pass); returns false when a handler switched the playback (generation changed).
  static void ApplyTracks(const AnimationClip& clip, float time, GameObject& root);
  static void ApplyTrack(const AnimationTrack& track, float time, GameObject& root);
  static bool FireEvents(const AnimationClip& clip, float from, float to, bool includeStart,
                         GameObject& root, const ClipPlayback& playback, std::uint64_t generation);
  // Advances a playback by dt; applies tracks and fires events; handles loop and end.
  static void Step(ClipPlayback& playback, float dt, GameObject& root);

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace kw
