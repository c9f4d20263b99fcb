#include "engine_api/Input.h"

namespace kw {

void TouchArea::Sample(bool held, const Vec2& /*position*/, const Vec2& delta) {
  if (!held) tracking_ = false;
  // Screen y grows downwards; the axis is positive upwards.
  value_ = tracking_ ? Vec2(delta.x * sensitivity, -delta.y * sensitivity) : Vec2(0);
}

}  // namespace kw
