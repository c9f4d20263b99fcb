/*
 * Turns a finger's drag on an on-screen stick into an axis value within the unit circle: the press
 * fixes the centre, and each sample while tracking moves the knob.
 */
#include <cmath>

#include "engine_api/Input.h"
#include "engine_api/UI.h"

namespace kw {

void Joystick::OnPointerDown(const PointerEventData& e) {
  OnScreenControl::OnPointerDown(e);
  if (auto* rt = GetComponent<RectTransform>()) centre_ = rt->GetScreenRect().center();
  MoveKnob(e.position);
}

void Joystick::MoveKnob(const Vec2& position) {
  auto* rt = GetComponent<RectTransform>();
  const Rect r = rt ? rt->GetScreenRect() : Rect{};
  const float radius = r.width * 0.5f * handleRange;
  Vec2 v(0);
  if (radius > 0) {
    v = (position - centre_) / radius;
    v.y = -v.y;  // up is positive
    const float len = std::sqrt(v.x * v.x + v.y * v.y);
    // With a radius of 50 pixels, a finger 100 to the right gives (2, 0), cut back to (1, 0).
    if (len > 1.0f) v /= len;
    if (len < deadZone) v = Vec2(0);
  }
  value_ = v;
  if (auto* k = knob.Get()) {
    // The knob sits at the displacement, in the control's canvas units.
    const float unitsPerPixel = (r.width > 0 && rt) ? rt->rectSize().x / r.width : 1.0f;
    k->anchoredPosition = Vec2(v.x * radius, v.y * radius) * unitsPerPixel;
  }
}

void Joystick::Sample(bool held, const Vec2& position, const Vec2& /*delta*/) {
  // A lifted finger ends tracking even if no pointer-up reached this control.
  if (!held) tracking_ = false;
  if (tracking_) {
    MoveKnob(position);
  } else {
    value_ = Vec2(0);
    if (auto* k = knob.Get()) k->anchoredPosition = Vec2(0);
  }
}

}  // namespace kw
