#pragma once
// The request front of rewarded ads: buttons call ShowRewardedAd with the code of what the player
// gets for watching. The first panel enabled while none is remembered becomes the instance.
#include "engine_api/Component.h"
#include "frame/FirstInstance.h"
#include "services/RewardCode.h"

class IapPanel : public FirstInstance<IapPanel> {
 public:

  // Stores the code and asks the reward controller for an ad; returns at once.
  void ShowRewardedAd(int AdType);
  void ShowRewardedAd(RewardCode code) { ShowRewardedAd(static_cast<int>(code)); }
  // Opens the mediation SDK's debugger (a test aid).
  void ShowDebugger();
  // Hides the panel's own object.
  void Back();

  void OnEnable() override;
};
