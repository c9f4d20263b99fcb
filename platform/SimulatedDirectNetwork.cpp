/*
 * Creates direct ads and lends them the configuration, script, random numbers, stage and pump they
 * share. Initialize must complete before an ad's Load has an effect, and it does so through the
 * pump, not within the call.
 */
#include "platform/SimulatedDirectNetwork.h"

#include "platform/ServicePump.h"
#include "platform/SimulatedDirectAd.h"

namespace kwp {

SimulatedDirectNetwork::SimulatedDirectNetwork(AdSimConfig config, std::shared_ptr<AdStage> stage,
                                               ServicePump& pump,
                                               std::shared_ptr<kw::Reachability> reachability,
                                               std::uint64_t seed)
    : config_(std::move(config)),
      stage_(std::move(stage)),
      pump_(pump),
      reachability_(std::move(reachability)),
      rng_(seed) {}

void SimulatedDirectNetwork::Initialize(std::function<void()> onComplete) {
  std::weak_ptr<SimulatedDirectNetwork> self = weak_from_this();
  pump_.Post(0.2, [self, onComplete = std::move(onComplete)] {
    auto network = self.lock();
    if (!network) return;
    // Set before the callback, so ads loaded from inside it are accepted.
    network->initialized_ = true;
    if (onComplete) onComplete();
  });
}

std::shared_ptr<kw::DirectAd> SimulatedDirectNetwork::CreateAd(kw::DirectAdKind kind,
                                                               const std::string& adUnitId) {
  ++adsCreated_;
  // The ad takes a shared pointer to this network, so the network itself must already be owned by
  // one.
  return std::make_shared<SimulatedDirectAd>(shared_from_this(), kind, adUnitId);
}

std::optional<AdOutcome> SimulatedDirectNetwork::NextScripted(kw::DirectAdKind kind) {
  return config_.script->Next("direct", kind == kw::DirectAdKind::Rewarded ? "rewarded" : "interstitial");
}

AdProfile SimulatedDirectNetwork::ProfileFor(kw::DirectAdKind kind) const {
  return config_.For("direct", kind == kw::DirectAdKind::Rewarded ? "rewarded" : "interstitial");
}

// Each call advances the one generator all ads share, so an added or removed draw shifts the rest
// of a seeded run.
double SimulatedDirectNetwork::Draw() {
  return std::uniform_real_distribution<double>(0, 1)(rng_);
}

bool SimulatedDirectNetwork::Online() const {
  // With no reachability service the network counts as online.
  return !reachability_ ||
         reachability_->internetReachability() != kw::NetworkReachability::NotReachable;
}

}  // namespace kwp
