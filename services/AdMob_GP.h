#pragma once
// The direct ad network: a second source of interstitial and rewarded ads when the mediated ones
// are not ready. Its callbacks only raise a flag; the reward is paid out in the next frame update.
#include <memory>
#include <string>

#include "engine_api/Component.h"
#include "frame/FirstInstance.h"
#include "engine_api/services/DirectAdNetwork.h"
#include "services/AppmetricaAnalytics.h"

class AdMob_GP : public FirstInstance<AdMob_GP> {
 public:
  std::string interstitialID;
  std::string rewardedID;

  std::shared_ptr<kw::DirectAd> interstitial;
  std::shared_ptr<kw::DirectAd> rewardedAd;
  bool isrewarded = false;

  // Set by every direct placement when it wakes (the last one wins).
  // A reward has been earned and not yet paid out.
  static bool& givereward();

  bool IsRewardedAvalivel();
  void ShowRewardedAd();
  bool IsInterstitialReady();
  bool ShowAdMobSimpleInterstitial(bool rewarded);
  void LoadRewardedAd();
  void RequestInterstitial();

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void ReportPaidImpression(const kw::AdValue& value, const std::string& adUnit,
                            const std::string& adFormatName, AppmetricaAnalytics::AdFormat format);
};
