#pragma once
// Runs the local services' delayed answers on the main thread, once per frame, in real time: an
// SDK answers after its latency whatever the game's time scale (a paused game still gets its ad
// loaded). Headless runs use the virtual clock, so the answers are deterministic.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine_api/World.h"

namespace kwp {

class ServicePump : public kw::Subsystem {
 public:
  // Runs `call` once `delaySeconds` of real time have passed (at the earliest in the next frame).
  void Post(double delaySeconds, std::function<void()> call);
  // Work run every frame with the real time that passed (the ad countdown).
  void EveryFrame(std::function<void(double realDelta)> tick);
  void OnAnimate(float dt) override;
  // Runs everything due now; also used by tests that drive the pump without frames.
  void RunDue(double now);
  std::size_t pending() const { return queue_.size(); }

 private:
  struct Item {
    double due;
    std::uint64_t order;
    std::function<void()> call;
  };
  std::vector<Item> queue_;
  std::vector<std::function<void(double)>> ticks_;
  std::uint64_t nextOrder_ = 0;
  double lastTick_ = -1.0;
};

// The pump of a world; created on first use.
ServicePump& PumpOf(kw::World& world);

}  // namespace kwp
