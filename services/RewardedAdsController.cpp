#include "services/RewardedAdsController.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "engine_api/World.h"
#include "services/AdsManager.h"
#include "services/ProgressionAnalytics.h"

namespace {
struct Slot {
  kw::Ref<RewardedAdsController> instance;
};
Slot& S() { return kw::World::Current().Statics<Slot>(); }
}  // namespace

RewardedAdsController* RewardedAdsController::Instance() { return S().instance.Get(); }

void RewardedAdsController::Awake() {
  if (Instance()) return;
  S().instance = kw::Ref<RewardedAdsController>(this);
  world().DontDestroyOnLoad(&gameObject());
}

void RewardedAdsController::ShowRewardedAd() {
  try {
    AdsManager* manager = AdsManager::Insatance();
    if (!manager) throw std::runtime_error("no ad manager");
    manager->ShowRewardedAd();
  } catch (const std::exception& e) {
    ProgressionAnalytics::NewErrorEvent(kw::ErrorSeverity::Warning,
                                        std::string("ShowRewarded Ads Here") + e.what());
  } catch (...) {
    ProgressionAnalytics::NewErrorEvent(kw::ErrorSeverity::Warning, "ShowRewarded Ads Here");
  }
}
