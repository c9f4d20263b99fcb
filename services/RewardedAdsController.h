#pragma once
// Start-scene controller between the reward route and the ad manager; it keeps any failure of the
// request path away from the game and reports it to the progression service.
#include "engine_api/Component.h"
#include "frame/FirstInstance.h"

class RewardedAdsController : public FirstInstance<RewardedAdsController> {
 public:

  void ShowRewardedAd();

  void Awake() override;
};
