/*
 * Holds the state of one direct ad, whose flags decide when Load and Show may act.
 */
#pragma once
// One ad object of the local direct network.
#include <memory>
#include <string>

#include "engine_api/services/DirectAdNetwork.h"

namespace kwp {

class SimulatedDirectNetwork;

// Must be owned by a shared_ptr: Load and Show take weak pointers to it, and without an owner
// their callbacks would find nothing.
class SimulatedDirectAd : public kw::DirectAd,
                          public std::enable_shared_from_this<SimulatedDirectAd> {
 public:
  SimulatedDirectAd(std::shared_ptr<SimulatedDirectNetwork> network, kw::DirectAdKind kind,
                    std::string adUnitId)
      : network_(std::move(network)), kind_(kind), adUnitId_(std::move(adUnitId)) {}

  kw::DirectAdKind kind() const override { return kind_; }
  const std::string& adUnitId() const override { return adUnitId_; }
  void Load() override;
  bool IsLoaded() const override { return loaded_ && !destroyed_; }
  void Show() override;
  void Destroy() override;

 private:
  // Keeps the network alive as long as the ad exists.
  std::shared_ptr<SimulatedDirectNetwork> network_;
  kw::DirectAdKind kind_;
  std::string adUnitId_;
  bool loading_ = false;
  bool loaded_ = false;
  bool shown_ = false;
  bool destroyed_ = false;
};

}  // namespace kwp
