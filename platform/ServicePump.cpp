/*
 * Keeps delayed calls and per-frame callbacks for the services; each frame runs the callbacks
 * first, then the calls whose unscaled due time has come, earliest first.
 */
#include "platform/ServicePump.h"

#include <algorithm>
#include <memory>

#include "engine_api/Time.h"

namespace kwp {

void ServicePump::Post(double delaySeconds, std::function<void()> call) {
  queue_.push_back({kw::Time::unscaledTime() + std::max(0.0, delaySeconds), nextOrder_++,
                    std::move(call)});
}

void ServicePump::EveryFrame(std::function<void(double)> tick) { ticks_.push_back(std::move(tick)); }

void ServicePump::OnAnimate(float /*dt*/) {
  const double now = kw::Time::unscaledTime();
  // The starting value -1 marks that no frame has run, so the first delta is 0 and not the whole
  // clock reading.
  const double delta = lastTick_ < 0 ? 0.0 : now - lastTick_;
  lastTick_ = now;
  for (std::size_t i = 0; i < ticks_.size(); ++i) ticks_[i](delta);
  RunDue(now);
}

void ServicePump::RunDue(double now) {
  // Calls may post more work; what they post waits for a later frame.
  std::vector<Item> due;
  for (auto it = queue_.begin(); it != queue_.end();) {
    if (it->due <= now) {
      due.push_back(std::move(*it));
      it = queue_.erase(it);
    } else {
      ++it;
    }
  }
  // The posting number settles equal due times, which std::sort alone would leave in no set order.
  std::sort(due.begin(), due.end(), [](const Item& a, const Item& b) {
    return a.due != b.due ? a.due < b.due : a.order < b.order;
  });
  for (auto& item : due) item.call();
}

ServicePump& PumpOf(kw::World& world) {
  if (auto* pump = world.SystemOrNull<ServicePump>()) return *pump;
  world.AddSystem(typeid(ServicePump), std::make_unique<ServicePump>());
  return world.System<ServicePump>();
}

}  // namespace kwp
