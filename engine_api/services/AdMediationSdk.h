#pragma once
// The ad-mediation SDK as the game sees it: one SDK key, ad units by identifier, banner,
// interstitial, rewarded and app-open ads that load asynchronously, show full screen and report
// display, clicks, dismissal, rewards and paid revenue. Every callback arrives on the main thread.
#include <string>

#include "engine_api/Event.h"
#include "engine_api/Math.h"

namespace kw {

enum class MediatedFormat { Banner, Interstitial, Rewarded, AppOpen };

// What the SDK tells about one ad (the game reads these in its revenue reports).
struct MediatedAdInfo {
  std::string adUnitIdentifier;
  std::string adFormat;     // the SDK's own format name: "BANNER", "INTER", "REWARDED", "APPOPEN"
  std::string networkName;  // the network that filled the ad
  std::string placement;
  double revenue = 0.0;     // USD for this impression
};

enum class BannerPosition { TopCenter, BottomCenter };

class AdMediationSdk {
 public:
  virtual ~AdMediationSdk() = default;

  virtual void SetSdkKey(const std::string& key) = 0;
  // Starts initialisation; OnSdkInitialized is raised once it is done.
  virtual void InitializeSdk() = 0;
  virtual bool IsInitialized() const = 0;

  // Full-screen formats.
  virtual void LoadAd(MediatedFormat format, const std::string& adUnitId) = 0;
  virtual bool IsAdReady(MediatedFormat format, const std::string& adUnitId) const = 0;
  virtual void ShowAd(MediatedFormat format, const std::string& adUnitId) = 0;

  // Banner: created hidden, loads and refreshes by itself.
  virtual void CreateBanner(const std::string& adUnitId, BannerPosition position) = 0;
  virtual void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                       const std::string& value) = 0;
  virtual void SetBannerBackgroundColor(const std::string& adUnitId, Color color) = 0;
  virtual void ShowBanner(const std::string& adUnitId) = 0;
  virtual void HideBanner(const std::string& adUnitId) = 0;

  virtual void ShowMediationDebugger() = 0;

  Event<> OnSdkInitialized;
  Event<MediatedFormat, const MediatedAdInfo&> OnAdLoaded;
  Event<MediatedFormat, const std::string& /*adUnitId*/, int /*errorCode*/> OnAdLoadFailed;
  Event<MediatedFormat, const MediatedAdInfo&> OnAdDisplayed;
  Event<MediatedFormat, const MediatedAdInfo&, int /*errorCode*/> OnAdDisplayFailed;
  Event<MediatedFormat, const MediatedAdInfo&> OnAdClicked;
  Event<MediatedFormat, const MediatedAdInfo&> OnAdHidden;
  Event<const MediatedAdInfo&> OnAdReceivedReward;  // rewarded ads, watched to the end
  Event<MediatedFormat, const MediatedAdInfo&> OnAdRevenuePaid;
};

}  // namespace kw
