/*
 * Control enters through the remote-values event: InitializeAds starts the mediation SDK,
 * OnSdkInitialized requests the first ads, and the callbacks then load interstitial and rewarded
 * ads again after a dismissal, a failed show or a failed load. Show requests try the mediation SDK
 * and fall back to AdMob_GP. Full-screen shows raise isInterstialAdPresent, which
 * OnApplicationPause uses up so that no app-open ad follows them. RewardedGiven remembers that a
 * mediated interstitial stands in for a rewarded ad until it closes or fails to show.
 */
#include "services/AdsManager.h"

#include <cmath>
#include <string>

#include "engine_api/Application.h"
#include "engine_api/Debug.h"
#include "engine_api/World.h"
#include "engine_api/services/DeviceServices.h"
#include "frame/AppOpenAdOffer.h"
#include "frame/FirstLoadGate.h"
#include "services/AdMob_GP.h"
#include "services/AdjustCustomEvent.h"
#include "services/AppmetricaAnalytics.h"
#include "services/Data_GP.h"
#include "services/ProgressionAnalytics.h"
#include "services/ServiceAccess.h"
#include "services/firebasecall.h"

using kw::MediatedFormat;

namespace {
struct Statics {
  bool isInterstialAdPresent = true;
  bool sdkRequested = false;  // the remote values came and the SDK was asked to start
  bool sdkSettled = false;    // the SDK is up (its banner made), or there is none to start
};
Statics& S() { return kw::World::Current().Statics<Statics>(); }

kw::AdMediationSdk* Sdk() { return svc::Get().mediation.get(); }

void SendEvent(const std::string& name) {
  if (auto* f = firebasecall::Instance()) f->Event(name);
}
}  // namespace

AdsManager* AdsManager::Insatance() { return Instance(); }
bool& AdsManager::isInterstialAdPresent() { return S().isInterstialAdPresent; }

void AdsManager::Awake() {
  ProgressionAnalytics::Initialize();
  if (!ClaimFirst()) return;  // a copy from a reload of the start scene stays inert
  world().DontDestroyOnLoad(&gameObject());
  // The first level shows its banner as it starts: it waits for the SDK to be up, unless the
  // remote values settled without a start of the SDK (a failed fetch starts no ads this run).
  FirstLoadGate::Add([] {
    // While the SDK is starting, sdkRequested is true and sdkSettled still false, so the gate
    // stays shut even though the remote values have settled.
    return S().sdkSettled || (firebasecall::remoteSettled() && !S().sdkRequested);
  });
  AppOpenAdOffer::Install([] {
    // Looks the manager up at the moment of the call, so the installed offer keeps no pointer that
    // could outlive it.
    if (auto* m = AdsManager::Insatance()) m->ShowAdIfReady();
  });
}

void AdsManager::OnEnable() {
  // A copy that lost the claim must not subscribe, or one fetch would start the SDK once for each
  // copy.
  if (Insatance() != this) return;
  Listen(firebasecall::onRemoteValueFetched(), [this] { InitializeAds(); });
}

void AdsManager::Start() {
  kw::Application::SetSleepTimeoutNever();
  kw::Application::SetTargetFrameRate(kw::Screen::refreshRate());
}

void AdsManager::InitializeAds() {
  auto* sdk = Sdk();
  if (!sdk) {
    S().sdkSettled = true;
    return;
  }
  S().sdkRequested = true;
  // Remote values may arrive more than once, and a second registration would double every handler,
  // and with it each payout and revenue report. Subscribing comes before InitializeSdk so that the
  // initialized callback cannot be missed.
  if (!sdkCallbacksRegistered_) {
    Listen(sdk->OnSdkInitialized, [this] { OnSdkInitialized(); }, Until::Destroy);
    RegisterSdkCallbacks();
    sdkCallbacksRegistered_ = true;
  }
  sdk->SetSdkKey(MaxSdkKey);
  sdk->InitializeSdk();
}

void AdsManager::OnSdkInitialized() {
  kw::Debug::Log("Ad mediation SDK initialized");
  InitializeInterstitialAds();
  InitializeRewardedAds();
  InitializeBannerAds();
  InitializeAppOpenAds();
  kw::Debug::Log("App open");
  // Set last, because it opens the first-level gate from Awake, and the level behind it expects
  // the banner created above to exist.
  S().sdkSettled = true;
}

// One subscription per SDK callback; each dispatches on the format the callback names.
void AdsManager::RegisterSdkCallbacks() {
  auto* sdk = Sdk();
  Listen(sdk->OnAdLoaded, [this](MediatedFormat f, const kw::MediatedAdInfo&) {
    if (f == MediatedFormat::Interstitial) {
      kw::Debug::Log("Interstitial loaded");
      interstitialRetryAttempt = 0;
    } else if (f == MediatedFormat::Rewarded) {
      kw::Debug::Log("Rewarded ad loaded");
      IsRewardedLoaded = true;
      rewardedRetryAttempt = 0;
    }
  }, Until::Destroy);
  Listen(sdk->OnAdLoadFailed, [this](MediatedFormat f, const std::string&, int code) {
    if (f == MediatedFormat::Interstitial) {
      kw::Debug::Log(InterstitialAdUnitId + "InterstitialAdUnitId");
      kw::Debug::Log("Interstitial failed to load with error code: " + std::to_string(code));
      ++interstitialRetryAttempt;
      // The wait doubles with each failure in a row: ldexp(1.0, n) is 2 to the power n, so
      // attempts 1, 2 and 3 wait 2, 4 and 8. A successful load sets the counter back to 0.
      const float delay = static_cast<float>(std::ldexp(1.0, interstitialRetryAttempt));
      Invoke("LoadInterstitial", delay, [this] { LoadInterstitial(); });
    } else if (f == MediatedFormat::Rewarded) {
      kw::Debug::Log("Rewarded ad failed to load with error code: " + std::to_string(code));
      ++rewardedRetryAttempt;
      IsRewardedLoaded = false;
      // Same doubling wait as for interstitials, but with its own counter, so failures of one
      // format do not slow the other.
      const float delay = static_cast<float>(std::ldexp(1.0, rewardedRetryAttempt));
      Invoke("LoadRewardedAd", delay, [this] { LoadRewardedAd(); });
    }
  }, Until::Destroy);
  Listen(sdk->OnAdDisplayFailed, [this](MediatedFormat f, const kw::MediatedAdInfo&, int code) {
    if (f == MediatedFormat::Interstitial) {
      kw::Debug::Log("Interstitial failed to display with error code: " + std::to_string(code));
      // A substitute that never showed earns nothing, and must not make the next plain
      // interstitial pay the pending reward when it is dismissed.
      RewardedGiven = false;
      LoadInterstitial();
    } else if (f == MediatedFormat::Rewarded) {
      kw::Debug::Log("Rewarded ad failed to display with error code: " + std::to_string(code));
      LoadRewardedAd();
    }
  }, Until::Destroy);
  Listen(sdk->OnAdDisplayed, [](MediatedFormat f, const kw::MediatedAdInfo&) {
    if (f == MediatedFormat::Rewarded) kw::Debug::Log("Rewarded ad displayed");
  }, Until::Destroy);
  Listen(sdk->OnAdClicked, [](MediatedFormat f, const kw::MediatedAdInfo&) {
    if (f == MediatedFormat::Rewarded) kw::Debug::Log("Rewarded ad clicked");
  }, Until::Destroy);
  Listen(sdk->OnAdHidden, [this](MediatedFormat f, const kw::MediatedAdInfo&) {
    if (f == MediatedFormat::Interstitial) {
      // Pays for an interstitial that stood in for a rewarded ad. The flag is cleared first, so
      // the next plain interstitial earns nothing.
      if (RewardedGiven) {
        RewardedGiven = false;
        Data_GP::RewardedAdWatched();
      }
      kw::Debug::Log("Interstitial dismissed");
      LoadInterstitial();
    } else if (f == MediatedFormat::Rewarded) {
      kw::Debug::Log("Rewarded ad dismissed");
      LoadRewardedAd();
    }
  }, Until::Destroy);
  // A real rewarded ad pays here, on the SDK's reward event; its dismissal only loads the next
  // one, so closing the ad without this event pays nothing.
  Listen(sdk->OnAdReceivedReward, [](const kw::MediatedAdInfo&) {
    Data_GP::RewardedAdWatched();
    kw::Debug::Log("Rewarded ad received reward");
  }, Until::Destroy);
  Listen(sdk->OnAdRevenuePaid, [this](MediatedFormat f, const kw::MediatedAdInfo& info) {
    ReportPaidImpression(f, info);
  }, Until::Destroy);
}

void AdsManager::InitializeInterstitialAds() { LoadInterstitial(); }
void AdsManager::InitializeRewardedAds() { LoadRewardedAd(); }

// Uses the SDK pointer unchecked, which holds because the only caller is OnSdkInitialized, run by
// the SDK's own callback.
void AdsManager::InitializeBannerAds() {
  auto* sdk = Sdk();
  sdk->CreateBanner(BannerAdUnitId, kw::BannerPosition::BottomCenter);
  sdk->SetBannerExtraParameter(BannerAdUnitId, "adaptive_banner", "true");
  sdk->SetBannerBackgroundColor(BannerAdUnitId, kw::Color{1, 1, 1, 0});
}

void AdsManager::InitializeAppOpenAds() {
  LoadAppOpen();
  // Notes that a load has just been requested, so the first AppOpenReady call that finds no ad
  // does not request a second one.
  isFirstTimeCall = true;
}

void AdsManager::ReportPaidImpression(MediatedFormat format, const kw::MediatedAdInfo& info) {
  if (auto* f = firebasecall::Instance()) {
    f->Event("ad_impression", {{"ad_platform", std::string("AppLovin")},
                               {"ad_source", info.networkName},
                               {"ad_unit_name", info.adUnitIdentifier},
                               {"ad_format", info.adFormat},
                               {"value", info.revenue},
                               {"currency", std::string("USD")}});
  }
  using Fmt = AppmetricaAnalytics::AdFormat;
  // Shared by all four cases because the order differs: banner and interstitial report to
  // attribution first, rewarded and app-open report to it last.
  auto attribution = [&] {
    if (auto* a = AdjustCustomEvent::Instance()) a->SendMaxRevEvent(info.adUnitIdentifier, info);
  };
  switch (format) {
    case MediatedFormat::Banner:
      attribution();
      AppmetricaAnalytics::ReportRevenue_Applovin(&info, Fmt::Banner);
      break;
    case MediatedFormat::Interstitial:
      attribution();
      AppmetricaAnalytics::ReportRevenue_Applovin(&info, Fmt::Interstitial);
      break;
    case MediatedFormat::Rewarded:
      AppmetricaAnalytics::ReportRevenue_Applovin(&info, Fmt::Rewarded);
      attribution();
      break;
    case MediatedFormat::AppOpen:
      AppmetricaAnalytics::ReportRevenue_Applovin(&info, Fmt::AppOpen);
      attribution();
      break;
  }
}

void AdsManager::ShowBanner() {
  if (auto* sdk = Sdk()) sdk->ShowBanner(BannerAdUnitId);
}

void AdsManager::HideBanner() {
  if (auto* sdk = Sdk()) sdk->HideBanner(BannerAdUnitId);
}

// Returns at once; the waiting and the show happen in the started task.
void AdsManager::ShowInt(bool /*isLoading*/, bool isDelay, bool /*isMaxAd*/, int delayTime) {
  StartAsync(ShowIntSequence(isDelay, delayTime));
}

// With an ad ready, waits delayTime if isDelay is set and otherwise shows immediately. With none
// ready, waits a fixed 5000 ms and ignores delayTime: a delayTime of 2000 gives 2 seconds in the
// first case and 5 in the second. ShowInterstitial checks readiness again, since it can change
// during the wait.
kw::Task AdsManager::ShowIntSequence(bool isDelay, int delayTime) {
  isIAdLoaded = CheckInterstitialAdReady();
  if (!isIAdLoaded)
    co_await kw::Delay{5000};
  else if (isDelay)
    co_await kw::Delay{delayTime};
  ShowInterstitial();
}

// When the mediated ad is not ready this also has a side effect: the direct network's check
// requests an interstitial if it has none loaded.
bool AdsManager::CheckInterstitialAdReady() {
  if (auto* sdk = Sdk(); sdk && sdk->IsAdReady(MediatedFormat::Interstitial, InterstitialAdUnitId))
    return true;
  auto* direct = AdMob_GP::Instance();
  return direct && direct->IsInterstitialReady();
}

void AdsManager::ShowInterstitial() {
  auto* sdk = Sdk();
  if (sdk && sdk->IsAdReady(MediatedFormat::Interstitial, InterstitialAdUnitId)) {
    // Raised before ShowAd so that the flag is already set when the app comes back from the ad.
    isInterstialAdPresent() = true;
    sdk->ShowAd(MediatedFormat::Interstitial, InterstitialAdUnitId);
    SendEvent("Max_Interstitial_Show");
    ProgressionAnalytics::NewAdEvent(kw::AdAction::Show, kw::AdType::Interstitial, "Max",
                                     "Max_Interstitial");
    return;
  }
  if (auto* direct = AdMob_GP::Instance(); direct && direct->ShowAdMobSimpleInterstitial(false))
    return;
  SendEvent(svc::InternetReachable() ? "No_Interstitial_Avaliable_Internet"
                                     : "No_Interstitial_Avaliable_No_Internet");
  ProgressionAnalytics::NewAdEvent(kw::AdAction::FailedShow, kw::AdType::Interstitial, "Admob",
                                   "Interstitial_Failed");
}

// Tries four sources in order: mediated rewarded, direct rewarded, mediated interstitial, direct
// interstitial. The last two are substitutes that pay when they close, through RewardedGiven and
// AdMob_GP's isrewarded. Only when all four decline does the player see the toast and the failure
// get reported.
void AdsManager::ShowRewardedAd() {
  auto* sdk = Sdk();
  if (sdk && sdk->IsAdReady(MediatedFormat::Rewarded, RewardedAdUnitId)) {
    isInterstialAdPresent() = true;
    sdk->ShowAd(MediatedFormat::Rewarded, RewardedAdUnitId);
    SendEvent("Max_Rewarded_Show");
    ProgressionAnalytics::NewAdEvent(kw::AdAction::Show, kw::AdType::RewardedVideo, "Max",
                                     "Max_Rewarded");
    return;
  }
  auto* direct = AdMob_GP::Instance();
  if (direct && direct->IsRewardedAvalivel()) {
    direct->ShowRewardedAd();
    return;
  }
  if (sdk && sdk->IsAdReady(MediatedFormat::Interstitial, InterstitialAdUnitId)) {
    isInterstialAdPresent() = true;
    // Set before ShowAd, because both the hidden and the display-failed handlers read or clear it.
    RewardedGiven = true;
    sdk->ShowAd(MediatedFormat::Interstitial, InterstitialAdUnitId);
    ProgressionAnalytics::NewAdEvent(kw::AdAction::Show, kw::AdType::RewardedVideo, "Max",
                                     "Max_Rewarded_Interstitial");
    SendEvent("Rewarded_Max_Interstitial_Show");
    return;
  }
  if (direct && direct->ShowAdMobSimpleInterstitial(true)) return;
  if (auto& toast = svc::Get().toast) toast->ShowShort("Ad is Not Available,Kindly Check Your Internet.");
  SendEvent(svc::InternetReachable() ? "No_Rewarded_Avaliable_Internet"
                                     : "No_Rewarded_Avaliable_No_Internet");
  ProgressionAnalytics::NewAdEvent(kw::AdAction::FailedShow, kw::AdType::RewardedVideo, "Admob",
                                   "Rewarded_Failed");
}

void AdsManager::OnApplicationPause(bool paused) {
  if (paused || Insatance() != this) return;
  // The flag suppresses one return only: the return after an interstitial lowers it and shows
  // nothing, and the next return without an ad in between reaches ShowAdIfReady. As it starts out
  // true, the first return of a run is also skipped.
  if (isInterstialAdPresent()) {
    isInterstialAdPresent() = false;
    return;
  }
  ShowAdIfReady();
}

// App-open ads are not reloaded when dismissed, so a call that finds none ready requests one for a
// later call and shows nothing now.
void AdsManager::ShowAdIfReady() {
  if (!firebasecall::isShowAppOpen()) return;
  auto* sdk = Sdk();
  if (!sdk) return;
  if (sdk->IsAdReady(MediatedFormat::AppOpen, AppOpenAdUnitId))
    sdk->ShowAd(MediatedFormat::AppOpen, AppOpenAdUnitId);
  else
    LoadAppOpen();
}

// Answers whether an app-open ad can be shown and, on a miss, requests one, except on the first
// miss after InitializeAppOpenAds, whose own request is still counted.
bool AdsManager::AppOpenReady() {
  auto* sdk = Sdk();
  if (sdk && sdk->IsAdReady(MediatedFormat::AppOpen, AppOpenAdUnitId)) return true;
  if (isFirstTimeCall)
    isFirstTimeCall = false;
  else
    LoadAppOpen();
  return false;
}

void AdsManager::LoadInterstitial() {
  if (auto* sdk = Sdk()) sdk->LoadAd(MediatedFormat::Interstitial, InterstitialAdUnitId);
}

void AdsManager::LoadRewardedAd() {
  if (auto* sdk = Sdk()) sdk->LoadAd(MediatedFormat::Rewarded, RewardedAdUnitId);
}

void AdsManager::LoadAppOpen() {
  if (auto* sdk = Sdk()) sdk->LoadAd(MediatedFormat::AppOpen, AppOpenAdUnitId);
}
