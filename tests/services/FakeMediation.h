/*
 * Implements the mediation interface with no network behind it: a test steers it through `ready`
 * and reads the manager's behaviour from `loads` and `shows`. A load request never makes an ad
 * ready, and a show clears the flag, so `ready` must be set again before each further ad. Banner
 * and debugger calls do nothing.
 */
#pragma once
// A mediation SDK whose readiness the test sets by hand, recording loads (with their real time)
// and shows, for the ad manager's rules.
#include <map>
#include <string>
#include <vector>

#include "engine_api/Time.h"
#include "engine_api/services/AdMediationSdk.h"

class FakeMediation : public kw::AdMediationSdk {
 public:
  std::map<kw::MediatedFormat, bool> ready;
  std::vector<std::pair<kw::MediatedFormat, double>> loads;
  std::vector<kw::MediatedFormat> shows;
  bool initialized = false;
  std::string key;

  void SetSdkKey(const std::string& k) override { key = k; }
  void InitializeSdk() override {
    // Set before the listeners run, since they are called from inside this method and may query
    // the SDK at once.
    initialized = true;
    OnSdkInitialized.Invoke();
  }
  bool IsInitialized() const override { return initialized; }
  void LoadAd(kw::MediatedFormat f, const std::string&) override {
    // Unscaled time keeps the gaps between loads measurable while the game is frozen.
    loads.push_back({f, kw::Time::unscaledTime()});
  }
  bool IsAdReady(kw::MediatedFormat f, const std::string&) const override {
    // A format the test never set counts as not ready, and before initialization none is.
    auto it = ready.find(f);
    return initialized && it != ready.end() && it->second;
  }
  void ShowAd(kw::MediatedFormat f, const std::string&) override {
    shows.push_back(f);
    ready[f] = false;
  }
  void CreateBanner(const std::string&, kw::BannerPosition) override {}
  void SetBannerExtraParameter(const std::string&, const std::string&,
                               const std::string&) override {}
  void SetBannerBackgroundColor(const std::string&, kw::Color) override {}
  void ShowBanner(const std::string&) override {}
  void HideBanner(const std::string&) override {}
  void ShowMediationDebugger() override {}

  std::vector<double> LoadTimes(kw::MediatedFormat f) const {
    std::vector<double> out;
    for (auto& [format, t] : loads)
      if (format == f) out.push_back(t);
    return out;
  }
  kw::MediatedAdInfo Info(kw::MediatedFormat f) const {
    kw::MediatedAdInfo i;
    i.adUnitIdentifier = "unit";
    // Every format other than Rewarded is labelled as an interstitial.
    i.adFormat = f == kw::MediatedFormat::Rewarded ? "REWARDED" : "INTER";
    i.networkName = "TestNet";
    i.revenue = 0.01;
    return i;
  }
};
