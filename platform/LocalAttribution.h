/*
 * Forwards each ad revenue report to the shared AnalyticsLog as an "ad_revenue" event, renaming
 * the network and unit fields on the way.
 */
#pragma once
// The attribution SDK, written as service "attribution".
#include <memory>

#include "engine_api/services/AttributionSdk.h"
#include "platform/AnalyticsLog.h"

namespace kwp {

class LocalAttribution : public kw::AttributionSdk {
 public:
  // The log must not be null, since TrackAdRevenue uses it unchecked.
  explicit LocalAttribution(std::shared_ptr<AnalyticsLog> log) : log_(std::move(log)) {}
  void TrackAdRevenue(const kw::AttributionAdRevenue& r) override {
    log_->Write("attribution", "ad_revenue",
                {{"source", r.source},
                 {"revenue", r.revenue},
                 {"currency", r.currency},
                 {"network", r.adRevenueNetwork},
                 {"unit", r.adRevenueUnit}});
  }

 private:
  std::shared_ptr<AnalyticsLog> log_;
};

}  // namespace kwp
