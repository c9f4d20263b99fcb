#pragma once
// The per-world animation layer: advances every Animator, Animation and Sequence once a frame.
#include <cstdint>
#include <memory>

#include "engine_api/AnimationClip.h"
#include "engine_api/ClipPlayback.h"
#include "engine_api/World.h"

namespace kw {

class Component;
class GameObject;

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
