#pragma once
// An interstitial placement on a panel: asks the ad manager for an interstitial each time the
// panel is enabled. In-level action panels ask only when in-level ads are allowed.
#include "engine_api/Component.h"

class Adscaller_GP : public kw::Component {
 public:
  bool isActionPanel = false;
  bool isLoading = false;
  bool isDelay = false;
  bool isMaxAd = false;
  int delayTime = 0;  // milliseconds

  void OnEnable() override;
};
