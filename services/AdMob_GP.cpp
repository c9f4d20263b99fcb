/*
 * Keeps one rewarded ad and one interstitial of the direct network in stock and turns an earned
 * reward into a payout. Awake starts the network, and its ready callback requests both ads. After
 * that, closing an ad requests its successor, and a readiness check that finds nothing loaded
 * requests one too. Ad callbacks only raise the shared givereward flag; Update lowers it and pays
 * through Data_GP on a later frame. Paid impressions of both kinds go through
 * ReportPaidImpression.
 */
#include "services/AdMob_GP.h"

#include "engine_api/Debug.h"
#include "engine_api/World.h"
#include "services/AdjustCustomEvent.h"
#include "services/AdsManager.h"
#include "services/AdmobRevenue.h"
#include "services/AppmetricaAnalytics.h"
#include "services/Data_GP.h"
#include "services/ProgressionAnalytics.h"
#include "services/ServiceAccess.h"
#include "services/firebasecall.h"

namespace {
struct Statics {
  // Belongs to the world, not to a component, so a reward earned through one instance is paid by
  // whichever instance updates next.
  bool givereward = false;
};
Statics& S() { return kw::World::Current().Statics<Statics>(); }

void SendEvent(const std::string& name) {
  if (auto* f = firebasecall::Instance()) f->Event(name);
}
}  // namespace

bool& AdMob_GP::givereward() { return S().givereward; }

void AdMob_GP::Awake() {
  Claim();
  world().DontDestroyOnLoad(&gameObject());
  auto& net = svc::Get().directAds;
  if (!net) return;
  net->SetAppPauseOnBackground(true);
  // The network can answer after this component is gone, so the callback holds a checkable
  // reference and tests it before use.
  kw::Ref<AdMob_GP> self(this);
  net->Initialize([self] {
    if (!self) return;
    self->RequestInterstitial();
    self->LoadRewardedAd();
  });
}

void AdMob_GP::OnDestroy() {
  // Other holders of the shared pointer could keep the ad object alive after reset, so the ad is
  // ended explicitly first.
  if (rewardedAd) rewardedAd->Destroy();
  if (interstitial) interstitial->Destroy();
  rewardedAd.reset();
  interstitial.reset();
}

// Replaces whatever rewarded ad is held with a new one and starts its load. If the network creates
// none, rewardedAd stays empty and the next readiness check tries again.
void AdMob_GP::LoadRewardedAd() {
  auto& net = svc::Get().directAds;
  if (!net) return;
  if (rewardedAd) rewardedAd->Destroy();
  rewardedAd = net->CreateAd(kw::DirectAdKind::Rewarded, rewardedID);
  if (!rewardedAd) return;
  kw::Ref<AdMob_GP> self(this);
  // The close callback is stored inside the ad, so capturing the shared pointer there would make
  // the ad own itself and never be freed.
  std::weak_ptr<kw::DirectAd> weak = rewardedAd;
  auto& ad = *rewardedAd;
  ad.OnAdOpening.Add(this, [] { kw::Debug::Log("HandleRewardedAdOpening event received"); });
  ad.OnAdFailedToShow.Add(this, [](const std::string& message) {
    kw::Debug::Log("HandleRewardedAdFailedToShow event received with message: " + message);
  });
  // The reward counts even if the component has gone: the flag is static, and only the placement
  // name falls back to an empty string.
  ad.OnUserEarnedReward.Add(this, [self] {
    givereward() = true;
    ProgressionAnalytics::NewAdEvent(kw::AdAction::RewardReceived, kw::AdType::RewardedVideo,
                                     "Admob", self ? self->gameObject().name : std::string());
  });
  ad.OnAdClosed.Add(this, [self, weak] {
    auto keepAlive = weak.lock();  // the reload below replaces this very ad object
    kw::Debug::Log("HandleRewardedAdClosed event received");
    if (self) self->LoadRewardedAd();
  });
  ad.OnPaidEvent.Add(this, [self](const kw::AdValue& value) {
    if (self)
      self->ReportPaidImpression(value, self->rewardedID, self->gameObject().name,
                                 AppmetricaAnalytics::AdFormat::Rewarded);
  });
  ad.Load();
}

void AdMob_GP::RequestInterstitial() {
  auto& net = svc::Get().directAds;
  if (!net) return;
  if (interstitial) interstitial->Destroy();
  interstitial = net->CreateAd(kw::DirectAdKind::Interstitial, interstitialID);
  if (!interstitial) return;
  kw::Ref<AdMob_GP> self(this);
  std::weak_ptr<kw::DirectAd> weak = interstitial;
  auto& ad = *interstitial;
  ad.OnAdLoaded.Add(this, [] { kw::Debug::Log("HandleInterstitialLoaded event received."); });
  ad.OnAdFailedToLoad.Add(this, [](const std::string& message) {
    kw::Debug::Log("HandleInterstitialFailedToLoad event received with message: " + message);
  });
  ad.OnAdOpening.Add(this, [] { kw::Debug::Log("HandleInterstitialOpened event received"); });
  ad.OnAdClosed.Add(this, [self, weak] {
    // Holds the ad until this callback returns, since RequestInterstitial below drops the member's
    // share of it.
    auto keepAlive = weak.lock();
    if (!self) return;
    // An interstitial shown in place of a rewarded ad has no reward event of its own here, so its
    // closing is what earns the reward.
    if (self->isrewarded) givereward() = true;
    self->RequestInterstitial();
    kw::Debug::Log("HandleInterstitialClosed event received");
  });
  ad.OnPaidEvent.Add(this, [self](const kw::AdValue& value) {
    if (self)
      self->ReportPaidImpression(value, self->interstitialID, "Simple_Admob_Interstitial",
                                 AppmetricaAnalytics::AdFormat::Interstitial);
  });
  ad.Load();
}

// The paid impression goes to the first service's "ad_impression", then to the attribution
// service, then to the second service.
void AdMob_GP::ReportPaidImpression(const kw::AdValue& value, const std::string& adUnit,
                                    const std::string& adFormatName,
                                    AppmetricaAnalytics::AdFormat format) {
  if (auto* f = firebasecall::Instance()) {
    f->Event("ad_impression", {{"ad_platform", std::string("admob")},
                               {"ad_source", std::string("admob")},
                               {"ad_unit_name", adUnit},
                               {"ad_format", adFormatName},
                               {"value", AdmobRevenue(value)},
                               {"currency", std::string("USD")}});
  }
  if (auto* a = AdjustCustomEvent::Instance()) a->SendAdmobRevEvent(value);
  AppmetricaAnalytics::ReportRevenue_Admob(&value, format, adUnit);
}

// Not a pure query: a false answer also starts a new load, so a later call can succeed.
bool AdMob_GP::IsRewardedAvalivel() {
  if (rewardedAd && rewardedAd->IsLoaded()) return true;
  LoadRewardedAd();
  return false;
}

void AdMob_GP::ShowRewardedAd() {
  if (!rewardedAd || !rewardedAd->IsLoaded()) {
    LoadRewardedAd();
    return;
  }
  // Raised before Show, so the return to the foreground after the ad finds it set and AdsManager
  // offers no app-open ad on top.
  AdsManager::isInterstialAdPresent() = true;
  rewardedAd->Show();
  SendEvent("Rewarded_Admob_Show");
}

bool AdMob_GP::IsInterstitialReady() {
  if (interstitial && interstitial->IsLoaded()) return true;
  RequestInterstitial();
  return false;
}

// Returns false when nothing is loaded, in which case IsInterstitialReady has already requested an
// ad and the caller can try another source.
bool AdMob_GP::ShowAdMobSimpleInterstitial(bool rewarded) {
  if (!IsInterstitialReady()) return false;
  AdsManager::isInterstialAdPresent() = true;
  // Must be set before Show, because the close callback reads it to decide whether a reward is
  // due.
  isrewarded = rewarded;
  if (rewarded)
    ProgressionAnalytics::NewAdEvent(kw::AdAction::Show, kw::AdType::RewardedVideo, "Admob",
                                     "Simple_Admob_inter_rewarded");
  else
    ProgressionAnalytics::NewAdEvent(kw::AdAction::Show, kw::AdType::Interstitial, "Admob",
                                     "Simple_Interstitial");
  SendEvent("Simple_Interstitial_Show");
  interstitial->Show();
  return true;
}

// Lowers the flag before paying, so one raise gives one payout however many frames follow.
void AdMob_GP::Update() {
  if (!givereward()) return;
  givereward() = false;
  SendEvent("Rewarded_VideoInterstitial_Done");
  Data_GP::RewardedAdWatched();
  isrewarded = false;
}
