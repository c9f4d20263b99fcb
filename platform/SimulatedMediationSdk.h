/*
 * Declares the local mediation SDK and the state behind it: a map of loadable units keyed by
 * format and id, a map of banners keyed by id, and one generator for the draws. The pump is held
 * by reference and must outlive this object.
 */
#pragma once
// A local ad-mediation SDK: ads load after a latency with the configured fill rate and error
// codes, show on the shared ad stage, pay the configured revenue, and fail without internet.
#include <map>
#include <memory>
#include <random>
#include <string>
#include <utility>

#include "engine_api/services/AdMediationSdk.h"
#include "engine_api/services/DeviceServices.h"
#include "platform/AdSimConfig.h"
#include "platform/AdStage.h"

namespace kwp {

class ServicePump;

class SimulatedMediationSdk : public kw::AdMediationSdk {
 public:
  // The error code of a load that failed for want of a network.
  static constexpr int kNoNetworkError = -1009;
  // Reported by ShowAd when another ad holds the stage; the next code is for a display that failed
  // by the draw.
  static constexpr int kAlreadyShowingError = -23;
  static constexpr int kDisplayFailedError = -4205;

  SimulatedMediationSdk(AdSimConfig config, std::shared_ptr<AdStage> stage, ServicePump& pump,
                        std::shared_ptr<kw::Reachability> reachability, std::uint64_t seed);

  void SetSdkKey(const std::string& key) override { sdkKey_ = key; }
  void InitializeSdk() override;
  bool IsInitialized() const override { return initialized_; }
  void LoadAd(kw::MediatedFormat format, const std::string& adUnitId) override;
  bool IsAdReady(kw::MediatedFormat format, const std::string& adUnitId) const override;
  void ShowAd(kw::MediatedFormat format, const std::string& adUnitId) override;
  void CreateBanner(const std::string& adUnitId, kw::BannerPosition position) override;
  void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                               const std::string& value) override;
  void SetBannerBackgroundColor(const std::string& adUnitId, kw::Color color) override;
  void ShowBanner(const std::string& adUnitId) override;
  void HideBanner(const std::string& adUnitId) override;
  void ShowMediationDebugger() override;

  // Counts for tests and the debugger.
  int loadsRequested(kw::MediatedFormat format) const;

 private:
  // LoadAd acts only in Idle and ShowAd only in Ready. A failed load or display and a closed ad
  // lead back to Idle.
  enum class UnitState { Idle, Loading, Ready, Showing };
  struct Unit {
    UnitState state = UnitState::Idle;
    int loads = 0;
  };
  struct Banner {
    // created and loaded are set once, while visible follows show and hide. paid belongs to the
    // current showing and is reset when a hidden banner comes back.
    bool created = false, loaded = false, visible = false, paid = false;
    std::map<std::string, std::string> extras;
    kw::Color background;
  };
  using Key = std::pair<kw::MediatedFormat, std::string>;

  kw::MediatedAdInfo InfoFor(kw::MediatedFormat format, const std::string& adUnitId) const;
  AdProfile ProfileFor(kw::MediatedFormat format) const;
  bool Online() const;
  double Draw();
  void PayBannerIfShown(const std::string& adUnitId);

  AdSimConfig config_;
  std::shared_ptr<AdStage> stage_;
  ServicePump& pump_;
  std::shared_ptr<kw::Reachability> reachability_;
  std::mt19937_64 rng_;
  std::string sdkKey_;
  bool initialized_ = false;
  bool initializing_ = false;
  std::map<Key, Unit> units_;
  std::map<std::string, Banner> banners_;
  // Delayed callbacks hold a weak pointer to this token next to their raw this. It expires with
  // the object, and they then return without touching it.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace kwp
