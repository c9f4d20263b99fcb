#pragma once
// The on-screen stick of the chase and the speed-scan beam.
#include "engine_api/Math.h"
#include "engine_api/Object.h"
#include "engine_api/OnScreenControl.h"

namespace kw {

class RectTransform;
struct PointerEventData;

// A stick: the knob follows the finger within the control's radius; the axes are the knob
// displacement over the radius, each in [-1, 1] (the vector's length at most 1), 0 when released.
class Joystick : public OnScreenControl {
 public:
  Ref<RectTransform> knob;   // moved for the frontend to draw; optional
  float handleRange = 1.0f;  // radius as a share of half the control's width
  float deadZone = 0.0f;

  float Horizontal() const { return value_.x; }
  float Vertical() const { return value_.y; }
  void OnPointerDown(const PointerEventData& e) override;
  void Sample(bool held, const Vec2& position, const Vec2& delta) override;

 private:
  void MoveKnob(const Vec2& position);
  Vec2 centre_{0, 0};
};

}  // namespace kw
