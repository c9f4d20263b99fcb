#pragma once
// The first event analytics service: named events with optional parameters, a dependency check
// before use, collection switch and user properties.
#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace kw {

using AnalyticsValue = std::variant<std::string, double, long long>;
using AnalyticsParameter = std::pair<std::string, AnalyticsValue>;

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableMissing, UnavailableOther };
inline const char* DependencyStatusName(DependencyStatus s) {
  switch (s) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
    default: return "UnavailableOther";
  }
}

class EventAnalytics {
 public:
  virtual ~EventAnalytics() = default;
  // Answers on the main thread.
  virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
  virtual void SetAnalyticsCollectionEnabled(bool on) = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
  virtual void LogEvent(const std::string& name,
                        const std::vector<AnalyticsParameter>& parameters = {}) = 0;
};

}  // namespace kw
