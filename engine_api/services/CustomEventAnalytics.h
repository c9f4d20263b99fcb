#pragma once
// The second event analytics service: custom events that carry a small JSON document, and ad
// revenue records.
#include <string>

namespace kw {

// The service's own ad types.
enum class RevenueAdType { Native = 0, Banner = 1, Rewarded = 2, Interstitial = 3, Mrec = 4,
                           AppOpen = 5, Other = 6 };

struct AdRevenueRecord {
  double revenue = 0.0;
  std::string currency;
  RevenueAdType adType = RevenueAdType::Other;
  std::string adNetwork;
  std::string adUnitId;
  std::string adPlacementName;  // empty when none
};

class CustomEventAnalytics {
 public:
  virtual ~CustomEventAnalytics() = default;
  virtual void ReportEvent(const std::string& name, const std::string& json) = 0;
  virtual void ReportAdRevenue(const AdRevenueRecord& record) = 0;
};

}  // namespace kw
