#pragma once
// The base of what an interface draws (Image, Text): its colour and whether it catches touches.
#include "engine_api/Component.h"
#include "engine_api/Math.h"

namespace kw {

class Canvas;
class RectTransform;

// Something drawn on a canvas. With raycastTarget on it catches touches (and hides what is behind
// from the pointer); events then go to the nearest object, itself or an ancestor, that has a
// component receiving pointer events.
class Graphic : public Component {
 public:
  Color color = Color::White();
  bool raycastTarget = true;

  RectTransform& rectTransform() const;
  Canvas* canvas() const;
  // Colour alpha times every CanvasGroup alpha above it.
  float EffectiveAlpha() const;
  void Awake() override;
};

}  // namespace kw
