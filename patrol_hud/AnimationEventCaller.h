#pragma once
// Receives the HUD animations' events and passes them on: the multiplier needle's positions,
// the end of the cash-gain animation, and the end of an unanswered chase offer.
#include "engine_api/Component.h"

class AnimationEventCaller : public kw::Component {
 public:
  void Awake() override;
  void SetNeedleXValue(int val);
  void TurnOffCashAnim();
  void CarChaseNotAccepted();
};
