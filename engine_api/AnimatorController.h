#pragma once
// A state machine of animation content: named states, each a clip with a speed and a next state.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine_api/AnimationClip.h"

namespace kw {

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

}  // namespace kw
