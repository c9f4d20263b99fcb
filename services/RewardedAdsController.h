#pragma once
// Start-scene controller between the reward route and the ad manager; it keeps any failure of the
// request path away from the game and reports it to the progression service.
#include "engine_api/Component.h"

class RewardedAdsController : public kw::Component {
 public:
  static RewardedAdsController* Instance();

  void ShowRewardedAd();

  void Awake() override;
};
