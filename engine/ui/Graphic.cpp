/*
 * Ensures each graphic has a rectangle, blends its opacity with its ancestors' groups and limits
 * an image's fill to 0..1.
 */
#include <cmath>

#include "engine_api/GameObject.h"
#include "engine_api/Transform.h"
#include "engine_api/UI.h"

namespace kw {

void Graphic::Awake() {
  RectTransform::Ensure(gameObject());
}

RectTransform& Graphic::rectTransform() const {
  return RectTransform::Ensure(gameObject());
}

Canvas* Graphic::canvas() const {
  return rectTransform().canvas();
}

float Graphic::EffectiveAlpha() const {
  // Alpha 0.8 under groups of 0.5 and 0.5 gives 0.2.
  float a = color.a;
  for (const Transform* t = &transform(); t; t = t->parent())
    if (auto* g = t->gameObject().GetComponent<CanvasGroup>()) a *= g->alpha;
  return a;
}

void Image::SetFillAmount(float amount) {
  // NaN is tested first because clamp would let it through.
  fillAmount_ = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

}  // namespace kw
