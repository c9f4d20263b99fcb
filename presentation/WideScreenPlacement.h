#pragma once
// Gives an interface element a second place for screens wider than they are tall. The interface
// is laid out for a phone held upright; on a landscape window the same layout becomes a narrow
// column in the middle of the screen, right where the 3D scene puts what the player is looking
// at (the pulled-over driver's window). An element with this component moves to its wide place
// while the screen is landscape and back to its upright place when it is not, checked each frame
// and whenever it is switched on, so a resized window never shows a stale layout.
#include "engine_api/Component.h"
#include "engine_api/Math.h"

class WideScreenPlacement : public kw::Component {
 public:
  // Anchor (a point of the parent, 0..1) and position from it, in canvas units, as the element
  // was built (upright) and for a landscape screen. The size stays as built.
  kw::Vec2 uprightAnchor{0.5f, 0.5f}, uprightPosition{0, 0};
  kw::Vec2 wideAnchor{0.5f, 0.5f}, widePosition{0, 0};

  // Takes the element's current anchor and position as its upright place.
  void KeepBuiltPlaceAsUpright();
  // Gives `go` the component: the place it was built with for an upright screen, `position` from
  // `anchor` (a point of its parent) for a landscape one.
  static WideScreenPlacement& Give(kw::GameObject& go, kw::Vec2 anchor, kw::Vec2 position);
  // Whether the screen counts as wide now.
  static bool ScreenIsWide();

  void OnEnable() override;
  void LateUpdate() override;

 private:
  void Apply();
};
