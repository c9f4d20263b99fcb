/*
 * Turns events and user properties into analytics lines under "events", and answers the dependency
 * check through the pump with the status given at construction. Collection starts off, so LogEvent
 * writes nothing until SetAnalyticsCollectionEnabled(true); user properties do not pass through
 * that switch.
 */
#include "platform/LocalEventAnalytics.h"

#include "platform/ServicePump.h"

namespace kwp {

LocalEventAnalytics::LocalEventAnalytics(std::shared_ptr<AnalyticsLog> log, ServicePump& pump,
                                         kw::DependencyStatus status)
    : log_(std::move(log)), pump_(pump), status_(status) {}

void LocalEventAnalytics::CheckAndFixDependencies(std::function<void(kw::DependencyStatus)> done) {
  // Copied so that the posted callback holds the answer itself and needs nothing from this object
  // when it runs.
  const auto status = status_;
  // A look at the device's own libraries: the answer comes on the next frame.
  pump_.Post(0.0, [done = std::move(done), status] { done(status); });
}

void LocalEventAnalytics::SetAnalyticsCollectionEnabled(bool on) { enabled_ = on; }

void LocalEventAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
  log_->Write("events", "user_property", {{"name", name}, {"value", value}});
}

void LocalEventAnalytics::LogEvent(const std::string& name,
                                   const std::vector<kw::AnalyticsParameter>& parameters) {
  if (!enabled_) return;
  nlohmann::json fields = nlohmann::json::object();
  if (!parameters.empty()) {
    // An array keeps the parameters in the order they were given.
    nlohmann::json params = nlohmann::json::array();
    for (const auto& [key, value] : parameters) {
      nlohmann::json v;
      // The value keeps its own JSON type instead of being turned into text.
      std::visit([&](const auto& x) { v = x; }, value);
      params.push_back({{"name", key}, {"value", v}});
    }
    fields["params"] = std::move(params);
  }
  log_->Write("events", name, std::move(fields));
}

}  // namespace kwp
