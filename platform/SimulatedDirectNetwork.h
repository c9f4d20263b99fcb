#pragma once
// A local direct ad network: one ad object per load, filled after a latency with the configured
// rate, shown on the shared ad stage, paying its revenue in micro-units.
#include <memory>
#include <random>
#include <string>

#include "engine_api/services/DeviceServices.h"
#include "engine_api/services/DirectAdNetwork.h"
#include "platform/AdSimConfig.h"
#include "platform/AdStage.h"

namespace kwp {

class ServicePump;

class SimulatedDirectNetwork : public kw::DirectAdNetwork,
                               public std::enable_shared_from_this<SimulatedDirectNetwork> {
 public:
  SimulatedDirectNetwork(AdSimConfig config, std::shared_ptr<AdStage> stage, ServicePump& pump,
                         std::shared_ptr<kw::Reachability> reachability, std::uint64_t seed);

  void SetAppPauseOnBackground(bool pause) override { pauseOnBackground_ = pause; }
  void Initialize(std::function<void()> onComplete) override;
  std::shared_ptr<kw::DirectAd> CreateAd(kw::DirectAdKind kind,
                                         const std::string& adUnitId) override;

  bool initialized() const { return initialized_; }
  int adsCreated() const { return adsCreated_; }

  // Used by the ad objects.
  AdProfile ProfileFor(kw::DirectAdKind kind) const;
  std::optional<AdOutcome> NextScripted(kw::DirectAdKind kind);
  double Draw();
  bool Online() const;
  ServicePump& pump() { return pump_; }
  AdStage& stage() { return *stage_; }

 private:
  AdSimConfig config_;
  std::shared_ptr<AdStage> stage_;
  ServicePump& pump_;
  std::shared_ptr<kw::Reachability> reachability_;
  std::mt19937_64 rng_;
  bool pauseOnBackground_ = false;
  bool initialized_ = false;
  int adsCreated_ = 0;
};

}  // namespace kwp
