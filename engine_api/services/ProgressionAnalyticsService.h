/*
 * Declares an abstract reporting interface and turns its four enums into text. Each name function
 * uses the enumerator's position as an index into a local table, so table and enum must keep the
 * same order.
 */
#pragma once
// The progression analytics service: level progression, ad and error events.
#include <string>

namespace kw {

enum class ProgressionStatus { Start, Complete, Fail };
enum class AdAction { Clicked, Show, FailedShow, RewardReceived, Request, Loaded };
enum class AdType { Video, RewardedVideo, Playable, Interstitial, OfferWall, Banner, AppOpen };
enum class ErrorSeverity { Debug, Info, Warning, Error, Critical };

// The cast is not range-checked, so a new enumerator needs its string here too, or the index runs
// past the table.
inline const char* ProgressionStatusName(ProgressionStatus s) {
  constexpr const char* n[] = {"Start", "Complete", "Fail"};
  return n[static_cast<int>(s)];
}
inline const char* AdActionName(AdAction a) {
  constexpr const char* n[] = {"Clicked", "Show", "FailedShow", "RewardReceived", "Request",
                               "Loaded"};
  return n[static_cast<int>(a)];
}
// AdType::Interstitial has value 3 and so picks the fourth string, "Interstitial"; inserting an
// enumerator before it shifts every later name unless the table gets the same insertion.
inline const char* AdTypeName(AdType t) {
  constexpr const char* n[] = {"Video", "RewardedVideo", "Playable", "Interstitial", "OfferWall",
                               "Banner", "AppOpen"};
  return n[static_cast<int>(t)];
}
inline const char* ErrorSeverityName(ErrorSeverity s) {
  constexpr const char* n[] = {"Debug", "Info", "Warning", "Error", "Critical"};
  return n[static_cast<int>(s)];
}

class ProgressionAnalyticsService {
 public:
  virtual ~ProgressionAnalyticsService() = default;
  virtual void Initialize() = 0;
  virtual void ProgressionEvent(ProgressionStatus status, const std::string& progression) = 0;
  virtual void AdEvent(AdAction action, AdType type, const std::string& network,
                       const std::string& placement) = 0;
  virtual void ErrorEvent(ErrorSeverity severity, const std::string& message) = 0;
};

}  // namespace kw
