/*
 * Passes progression events to the shared log and remembers whether Initialize has been called.
 */
#pragma once
// The progression analytics service, written as service "progression".
#include <memory>

#include "engine_api/services/ProgressionAnalyticsService.h"
#include "platform/AnalyticsLog.h"

namespace kwp {

class LocalProgression : public kw::ProgressionAnalyticsService {
 public:
  explicit LocalProgression(std::shared_ptr<AnalyticsLog> log) : log_(std::move(log)) {}
  void Initialize() override;
  void ProgressionEvent(kw::ProgressionStatus status, const std::string& progression) override;
  void AdEvent(kw::AdAction action, kw::AdType type, const std::string& network,
               const std::string& placement) override;
  void ErrorEvent(kw::ErrorSeverity severity, const std::string& message) override;
  bool initialized() const { return initialized_; }

 private:
  // Must not be null: the methods write through it without a check.
  std::shared_ptr<AnalyticsLog> log_;
  // Set by the first Initialize and never cleared; the event methods do not check it.
  bool initialized_ = false;
};

}  // namespace kwp
