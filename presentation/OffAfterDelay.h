#pragma once
// Switches its own object off some seconds of game time after it was switched on.
#include "engine_api/Component.h"

class OffAfterDelay : public kw::Component {
 public:
  float delayTime = 1.0f;

  void Awake() override;
  void OnEnable() override;
  void TurnOff();
};
