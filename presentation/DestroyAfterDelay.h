#pragma once
// Removes its own object some seconds of game time after it was switched on (sparks, debris).
#include "engine_api/Component.h"

class DestroyAfterDelay : public kw::Component {
 public:
  float delayTime = 1.0f;

  void OnEnable() override;
};
