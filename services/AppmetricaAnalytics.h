#pragma once
// Front of the second analytics service: custom events whose payload is a path turned into nested
// JSON ({"Level_1":"Start"}), and ad-revenue records of mediated and direct-network ads.
#include <string>
#include <vector>

#include "engine_api/services/AdMediationSdk.h"
#include "engine_api/services/CustomEventAnalytics.h"
#include "engine_api/services/DirectAdNetwork.h"
#include "services/AnalyticsType.h"

class AppmetricaAnalytics {
 public:
  enum class AdFormat { Banner = 0, MREC = 1, Interstitial = 2, Rewarded = 3, AppOpen = 4,
                        NativeAd = 5 };

  // Nothing is sent for an empty path.
  static void ReportCustomEvent(AnalyticsType type, const std::vector<std::string>& data);
  // a, b, c -> {"a":{"b":"c"}}; a, b -> {"a":"b"}; a -> "a".
  static std::string GetJsonFromParams(const std::vector<std::string>& data);
  // Null ad information sends nothing.
  static void ReportRevenue_Applovin(const kw::MediatedAdInfo* maxAd, AdFormat format,
                                     const std::string& PlacementName = "");
  static void ReportRevenue_Admob(const kw::AdValue* admobAd, AdFormat format,
                                  const std::string& adUnit,
                                  const std::string& PlacementName = "");
  static kw::RevenueAdType GetAdType(AdFormat format);
  static bool isValidPlacementName(AdFormat format);
};
