#pragma once
// A slider: a value in a range that a finger drags (the volume sliders, the fine slider).
#include "engine_api/Math.h"
#include "engine_api/Object.h"
#include "engine_api/RectTransform.h"
#include "engine_api/Selectable.h"
#include "engine_api/UIEvent.h"

namespace kw {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable {
 public:
  float minValue = 0.0f;
  float maxValue = 1.0f;
  bool wholeNumbers = false;
  SliderDirection direction = SliderDirection::LeftToRight;
  // Optional visuals kept in step with the value (fill stretched, handle moved).
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  UIEvent<float> onValueChanged;

  float value() const { return value_; }
  // Clamped to the range; raises onValueChanged when the stored value changes (also while the
  // slider is inactive; a handler may set it again).
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  float normalizedValue() const;
  void SetNormalizedValue(float t);

  void OnPointerDown(const PointerEventData& e) override;
  void OnDrag(const PointerEventData& e) override;

 private:
  void Set(float v, bool notify);
  void UpdateVisuals();
  void SetFromPointer(const Vec2& screen);
  float value_ = 0.0f;
};

}  // namespace kw
