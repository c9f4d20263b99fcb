#pragma once
// The named state machines of a world (content, like the clips).
#include <string_view>

#include "engine_api/AnimatorController.h"

namespace kw {

// The state machines of the current world, by name (content, like the clips).
class AnimatorControllers {
 public:
  static ControllerPtr Register(AnimatorController controller);
  static ControllerPtr Find(std::string_view name);
};

}  // namespace kw
