/*
 * Registers canvases for input and drawing while they are enabled, and works out their scale and
 * size in canvas units. The size is derived from the scale, so both follow the current screen.
 */
#include <cmath>

#include "engine_api/Application.h"
#include "engine_api/GameObject.h"
#include "engine_api/Transform.h"
#include "engine_api/UI.h"

namespace kw {

void Canvas::Awake() {
  RectTransform::Ensure(gameObject());
}

void Canvas::OnEnable() {
  EventSystem::Of(world()).RegisterCanvas(*this);
}

void Canvas::OnDisable() {
  if (auto* es = world().SystemOrNull<EventSystem>()) es->UnregisterCanvas(*this);
}

// Any Canvas on an ancestor makes this one nested, with no check here that the ancestor is
// enabled.
bool Canvas::isRootCanvas() const {
  for (Transform* t = transform().parent(); t; t = t->parent())
    if (t->gameObject().GetComponent<Canvas>()) return false;
  return true;
}

float Canvas::ScaleFactor() const {
  if (renderMode == RenderMode::WorldSpace) return 1.0f;
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0)
    return scaleFactor > 0 ? scaleFactor : 1.0f;
  const float w = static_cast<float>(Screen::width());
  const float h = static_cast<float>(Screen::height());
  if (w <= 0 || h <= 0) return 1.0f;
  // Blend the width and height ratios in log space, so halving one and doubling the other
  // cancel out.
  const float lw = std::log2(w / referenceResolution.x);
  const float lh = std::log2(h / referenceResolution.y);
  const float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  // For a 1000x1000 reference on a 2000x500 screen, lw is 1 and lh is -1: a match of 0 gives scale
  // 2, 0.5 gives 1 and 1 gives 0.5.
  return std::exp2(lw + (lh - lw) * m);
}

Vec2 Canvas::CanvasSize() const {
  if (renderMode == RenderMode::WorldSpace) {
    auto* rt = GetComponent<RectTransform>();
    return rt ? rt->sizeDelta : Vec2(0);
  }
  // ScaleFactor gives a positive value on each of its paths, so the divisions below are defined.
  const float sf = ScaleFactor();
  return {static_cast<float>(Screen::width()) / sf, static_cast<float>(Screen::height()) / sf};
}

}  // namespace kw
