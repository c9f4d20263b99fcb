#pragma once
// Keeps a camera's view wide enough on a screen taller than wide. The camera's angle is vertical,
// so a portrait phone would see only a narrow slice of a view framed on a wide screen, and the
// things framed near its lower edge would fall under the buttons there. This opens the vertical
// angle just enough that the view is at least `minHorizontalFov` degrees across, and never below
// `baseFov` (the framed angle), every frame, so a window turned or resized keeps its view.
// Callers may rely on it changing nothing but its camera's `fieldOfView`.
#include "engine_api/Component.h"

class TallScreenView : public kw::Component {
 public:
  float baseFov = 55.0f;
  float minHorizontalFov = 50.0f;
  // The vertical angle for a screen of this aspect (width / height).
  static float VerticalFov(float baseFov, float minHorizontalFov, float aspect);
  void LateUpdate() override;
};
