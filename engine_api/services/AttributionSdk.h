#pragma once
// The attribution SDK: it takes ad-revenue records.
#include <string>

namespace kw {

struct AttributionAdRevenue {
  std::string source;  // "applovin_max_sdk", "admob_sdk"
  double revenue = 0.0;
  std::string currency;
  std::string adRevenueNetwork;
  std::string adRevenueUnit;
};

class AttributionSdk {
 public:
  virtual ~AttributionSdk() = default;
  virtual void TrackAdRevenue(const AttributionAdRevenue& record) = 0;
};

}  // namespace kw
