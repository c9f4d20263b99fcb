#pragma once
// Where one player stands in its clip: shared by Animator, Animation and Sequence.
#include <cstdint>

#include "engine_api/AnimationClip.h"

namespace kw {

// Playback cursor shared by Animator, Animation and Sequence (engine side).
struct ClipPlayback {
  ClipPtr clip;
  float time = 0.0f;
  bool playing = false;
  bool started = false;          // events at time 0 still due when false
  std::uint64_t generation = 0;  // bumped by every Play/Stop, so an event handler that switches
                                 // clips ends the old clip's event pass
};

}  // namespace kw
