#pragma once
// The game's calls into the progression analytics service (level progression, ad and error
// events). Quietly does nothing when the service is absent.
#include <string>

#include "engine_api/services/ProgressionAnalyticsService.h"

class ProgressionAnalytics {
 public:
  static void Initialize();
  static void NewProgressionEvent(kw::ProgressionStatus status, const std::string& progression);
  static void NewAdEvent(kw::AdAction action, kw::AdType type, const std::string& network,
                         const std::string& placement);
  static void NewErrorEvent(kw::ErrorSeverity severity, const std::string& message);
};
