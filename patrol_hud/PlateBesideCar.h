#pragma once
// Keeps the number-plate panel clear of the car being scanned: while the panel shows, it sits
// just above the car as the camera sees it (below it when there is no room above), kept on screen
// sideways. It moves the panel's anchor only, so the scan's own offset of the panel (50 units up)
// still applies on top. When the scan card comes up the panel is put away (scale 0), as the card
// covers the top of the screen where it would otherwise peek out.
#include "engine_api/Component.h"

class PlateBesideCar : public kw::Component {
 public:
  // Canvas units between the car's outline on screen and the panel's edge.
  float gap = 40.0f;
  // Canvas units kept free at the top of the screen (the cash and day counters).
  float topMargin = 260.0f;

  void LateUpdate() override;
};
