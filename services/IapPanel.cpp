/*
 * Turns a button press into a rewarded-ad request through Data_GP and the reward controller.
 */
#include "services/IapPanel.h"

#include "engine_api/World.h"
#include "engine_api/services/AdMediationSdk.h"
#include "services/Data_GP.h"
#include "services/RewardedAdsController.h"
#include "services/ServiceAccess.h"

void IapPanel::OnEnable() {
  ClaimFirst();  // the first panel to show answers IapPanel::Instance()
}

void IapPanel::ShowRewardedAd(int AdType) {
  // Stored before the ad is requested, so the reward handler finds this code however soon the ad
  // pays.
  Data_GP::AdType() = AdType;
  if (auto* controller = RewardedAdsController::Instance()) controller->ShowRewardedAd();
}

void IapPanel::ShowDebugger() {
  if (auto& m = svc::Get().mediation) m->ShowMediationDebugger();
}

void IapPanel::Back() { gameObject().SetActive(false); }
