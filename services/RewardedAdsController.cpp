/*
 * Forwards ad requests to the ad manager and turns exceptions into warning events instead of
 * letting them reach the button's caller.
 */
#include "services/RewardedAdsController.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "engine_api/World.h"
#include "services/AdsManager.h"
#include "services/ProgressionAnalytics.h"

void RewardedAdsController::Awake() {
  // Only the object that claims the instance is kept across scene loads.
  if (!ClaimFirst()) return;
  world().DontDestroyOnLoad(&gameObject());
}

void RewardedAdsController::ShowRewardedAd() {
  try {
    AdsManager* manager = AdsManager::Insatance();
    // Thrown so that a missing manager is reported the same way as a failing request.
    if (!manager) throw std::runtime_error("no ad manager");
    manager->ShowRewardedAd();
  } catch (const std::exception& e) {
    ProgressionAnalytics::NewErrorEvent(kw::ErrorSeverity::Warning,
                                        std::string("ShowRewarded Ads Here") + e.what());
  } catch (...) {
    ProgressionAnalytics::NewErrorEvent(kw::ErrorSeverity::Warning, "ShowRewarded Ads Here");
  }
}
