#pragma once
// Fronts the ad-mediation SDK for the whole run: initialises it once the remote values arrive,
// keeps an interstitial, a rewarded and an app-open ad loaded with retries, shows the banner,
// answers interstitial and rewarded requests with fallbacks to the direct network, reports paid
// impressions, and decides when an app-open ad may appear on return to the foreground.
#include <string>

#include "engine_api/Component.h"
#include "frame/FirstInstance.h"
#include "engine_api/services/AdMediationSdk.h"

class AdsManager : public FirstInstance<AdsManager> {
 public:
  // Settings (account values; the start-scene builder fills them from the ad settings).
  std::string MaxSdkKey;
  std::string InterstitialAdUnitId;
  std::string RewardedAdUnitId;
  std::string BannerAdUnitId;
  std::string MRecAdUnitId;  // configured, never created or loaded
  std::string AppOpenAdUnitId;

  bool IsRewardedLoaded = false;
  int interstitialRetryAttempt = 0;
  int rewardedRetryAttempt = 0;
  bool isIAdLoaded = false;
  bool RewardedGiven = false;
  bool isFirstTimeCall = false;

  // The first ad manager that woke while none was set; every caller reaches the manager here.
  static AdsManager* Insatance();
  // A full-screen ad or an outside overlay has just been on screen: the next return to the
  // foreground shows no app-open ad. True when the run starts.
  static bool& isInterstialAdPresent();

  void InitializeAds();
  void ShowBanner();
  void HideBanner();
  // Asynchronous interstitial request; isLoading and isMaxAd change nothing.
  void ShowInt(bool isLoading, bool isDelay, bool isMaxAd, int delayTime);
  void ShowInterstitial();
  bool CheckInterstitialAdReady();
  void ShowRewardedAd();
  void ShowAdIfReady();
  bool AppOpenReady();
  void LoadInterstitial();
  void LoadRewardedAd();
  void LoadAppOpen();

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;

 private:
  kw::Task ShowIntSequence(bool isDelay, int delayTime);
  void RegisterSdkCallbacks();
  void OnSdkInitialized();
  void InitializeInterstitialAds();
  void InitializeRewardedAds();
  void InitializeBannerAds();
  void InitializeAppOpenAds();
  void ReportPaidImpression(kw::MediatedFormat format, const kw::MediatedAdInfo& info);
  bool sdkCallbacksRegistered_ = false;
};
