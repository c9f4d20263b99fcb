#include "platform/LocalCustomEvents.h"

namespace kwp {

void LocalCustomEvents::ReportEvent(const std::string& name, const std::string& json) {
  nlohmann::json fields = {{"json", json}};
  // The payload is also kept as a document when it parses, so tools can query it.
  auto parsed = nlohmann::json::parse(json, nullptr, false);
  if (!parsed.is_discarded()) fields["payload"] = std::move(parsed);
  log_->Write("custom", name, std::move(fields));
}

void LocalCustomEvents::ReportAdRevenue(const kw::AdRevenueRecord& r) {
  nlohmann::json fields = {{"revenue", r.revenue},
                           {"currency", r.currency},
                           {"adType", static_cast<int>(r.adType)},
                           {"adNetwork", r.adNetwork},
                           {"adUnitId", r.adUnitId}};
  if (!r.adPlacementName.empty()) fields["adPlacementName"] = r.adPlacementName;
  log_->Write("custom", "ad_revenue", std::move(fields));
}

}  // namespace kwp
