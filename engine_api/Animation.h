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
//
// Each class has its own header (AnimationClip, AnimationClips, ClipPlayback, AnimatorController,
// AnimatorControllers, Animator, AnimationSystem); this one holds Animation, the clip player,
// and brings them all.
#include <string>
#include <string_view>
#include <vector>

#include "engine_api/AnimationClip.h"
#include "engine_api/AnimationClips.h"
#include "engine_api/AnimationSystem.h"
#include "engine_api/Animator.h"
#include "engine_api/AnimatorController.h"
#include "engine_api/AnimatorControllers.h"
#include "engine_api/ClipPlayback.h"
#include "engine_api/Component.h"
#include "engine_api/FieldSink.h"

namespace kw {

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

}  // namespace kw
