#pragma once
// The touch pad of the radar: a drag area whose axes are the finger's movement.
#include "engine_api/Math.h"
#include "engine_api/OnScreenControl.h"

namespace kw {

// The "touch pad": a drag area whose axes are the finger's movement since the last frame, in
// pixels x sensitivity (0.1 by default), right and up positive, 0 without movement.
class TouchArea : public OnScreenControl {
 public:
  float sensitivity = 0.1f;
  void Sample(bool held, const Vec2& position, const Vec2& delta) override;
};

}  // namespace kw
