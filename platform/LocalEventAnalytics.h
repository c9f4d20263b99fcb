/*
 * Holds the shared log, the dependency status to report and the collection switch; the status is
 * fixed at construction, while the switch starts off and decides whether LogEvent writes.
 */
#pragma once
// The first event analytics service, written to the analytics lines as service "events".
#include <memory>

#include "engine_api/services/EventAnalytics.h"
#include "platform/AnalyticsLog.h"

namespace kwp {

class ServicePump;

class LocalEventAnalytics : public kw::EventAnalytics {
 public:
  LocalEventAnalytics(std::shared_ptr<AnalyticsLog> log, ServicePump& pump,
                      kw::DependencyStatus status);
  void CheckAndFixDependencies(std::function<void(kw::DependencyStatus)> done) override;
  void SetAnalyticsCollectionEnabled(bool on) override;
  void SetUserProperty(const std::string& name, const std::string& value) override;
  void LogEvent(const std::string& name,
                const std::vector<kw::AnalyticsParameter>& parameters) override;
  bool collectionEnabled() const { return enabled_; }

 private:
  std::shared_ptr<AnalyticsLog> log_;
  // Held by reference, so the pump must outlive this object.
  ServicePump& pump_;
  kw::DependencyStatus status_;
  bool enabled_ = false;
};

}  // namespace kwp
