/*
 * Holds two pairs of anchor and position and writes the one that fits the screen's shape into the
 * element's RectTransform. Give adds the component and fills both pairs. OnEnable and LateUpdate
 * both go through Apply, so a position set elsewhere lasts only until the next Apply.
 */
#include "presentation/WideScreenPlacement.h"

#include "engine_api/Application.h"
#include "engine_api/GameObject.h"
#include "engine_api/UI.h"

// A square screen counts as upright.
bool WideScreenPlacement::ScreenIsWide() { return kw::Screen::width() > kw::Screen::height(); }

void WideScreenPlacement::KeepBuiltPlaceAsUpright() {
  auto& rect = kw::RectTransform::Ensure(gameObject());
  // Only anchorMin is kept, since Apply sets both anchors to one point; this suits elements
  // anchored to a point, not stretched ones.
  uprightAnchor = rect.anchorMin;
  uprightPosition = rect.anchoredPosition;
}

WideScreenPlacement& WideScreenPlacement::Give(kw::GameObject& go, kw::Vec2 anchor, kw::Vec2 position) {
  auto* place = go.AddComponent<WideScreenPlacement>();
  place->KeepBuiltPlaceAsUpright();
  place->wideAnchor = anchor;
  place->widePosition = position;
  return *place;
}

void WideScreenPlacement::OnEnable() { Apply(); }
void WideScreenPlacement::LateUpdate() { Apply(); }

void WideScreenPlacement::Apply() {
  auto& rect = kw::RectTransform::Ensure(gameObject());
  const bool wide = ScreenIsWide();
  rect.anchorMin = rect.anchorMax = wide ? wideAnchor : uprightAnchor;
  rect.anchoredPosition = wide ? widePosition : uprightPosition;
}
