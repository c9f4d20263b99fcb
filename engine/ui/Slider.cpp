/*
 * Keeps a number between two limits, driven by code or by the pointer, and mirrors it in the fill
 * and handle anchors. The setters and pointer handlers all end in Set, which stores the value and
 * moves the visuals before notifying, so listeners see a consistent slider.
 */
#include <algorithm>
#include <cmath>

#include "engine_api/UI.h"

namespace kw {

void Slider::SetValue(float v) {
  Set(v, true);
}
void Slider::SetValueWithoutNotify(float v) {
  Set(v, false);
}

void Slider::Set(float v, bool notify) {
  // The limits may be given in either order, but clamp needs them sorted.
  const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  if (std::isnan(v)) v = lo;
  v = std::clamp(v, lo, hi);
  if (wholeNumbers) v = std::round(v);
  // An unchanged value stops here, so a listener that sets the same value again does not cause
  // endless calls.
  if (v == value_) return;
  value_ = v;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(v);
}

float Slider::normalizedValue() const {
  if (maxValue == minValue) return 0.0f;
  // Reversed limits work too: from 10 to 0, value 4 gives -6 / -10 = 0.6.
  return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float t) {
  Set(minValue + (maxValue - minValue) * std::clamp(t, 0.0f, 1.0f), true);
}

void Slider::UpdateVisuals() {
  const float t = normalizedValue();
  const bool horizontal =
      direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
  const bool reversed =
      direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
  const int axis = horizontal ? 0 : 1;
  if (auto* f = fillRect.Get()) {
    // Only the slider's axis is changed. Reversed at 0.3, the fill spans 0.7 to 1.
    f->anchorMin[axis] = reversed ? 1.0f - t : 0.0f;
    f->anchorMax[axis] = reversed ? 1.0f : t;
  }
  if (auto* h = handleRect.Get()) {
    const float at = reversed ? 1.0f - t : t;
    h->anchorMin[axis] = at;
    h->anchorMax[axis] = at;
  }
}

void Slider::SetFromPointer(const Vec2& screen) {
  auto* rt = GetComponent<RectTransform>();
  if (!rt) return;
  const Rect r = rt->GetScreenRect();
  float t;
  switch (direction) {
    case SliderDirection::LeftToRight:
      // For x 100 and width 200, a pointer at 150 gives 0.25; with limits 0 and 10 and
      // wholeNumbers, 2.5 rounds to 3.
      t = r.width > 0 ? (screen.x - r.x) / r.width : 0;
      break;
    case SliderDirection::RightToLeft:
      t = r.width > 0 ? 1 - (screen.x - r.x) / r.width : 0;
      break;
    case SliderDirection::BottomToTop:
      t = r.height > 0 ? (r.y + r.height - screen.y) / r.height : 0;
      break;
    default:
      t = r.height > 0 ? (screen.y - r.y) / r.height : 0;
      break;
  }
  SetNormalizedValue(t);
}

void Slider::OnPointerDown(const PointerEventData& e) {
  Selectable::OnPointerDown(e);
  if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::OnDrag(const PointerEventData& e) {
  if (IsInteractable()) SetFromPointer(e.position);
}

}  // namespace kw
