#pragma once
// The second analytics service (custom JSON events, ad revenue), written as service "custom".
#include <memory>

#include "engine_api/services/CustomEventAnalytics.h"
#include "platform/AnalyticsLog.h"

namespace kwp {

class LocalCustomEvents : public kw::CustomEventAnalytics {
 public:
  explicit LocalCustomEvents(std::shared_ptr<AnalyticsLog> log) : log_(std::move(log)) {}
  void ReportEvent(const std::string& name, const std::string& json) override;
  void ReportAdRevenue(const kw::AdRevenueRecord& record) override;

 private:
  std::shared_ptr<AnalyticsLog> log_;
};

}  // namespace kwp
