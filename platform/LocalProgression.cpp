/*
 * Writes progression, ad and error events as lines under "progression". Events go straight to the
 * log, whether or not Initialize has run.
 */
#include "platform/LocalProgression.h"

namespace kwp {

void LocalProgression::Initialize() {
  // A second call returns here, so the log gets one initialize line per object.
  if (initialized_) return;
  initialized_ = true;
  log_->Write("progression", "initialize");
}

void LocalProgression::ProgressionEvent(kw::ProgressionStatus status,
                                        const std::string& progression) {
  // The event name is the caller's text, so kind tells a progression called "ad" from an ad event.
  log_->Write("progression", progression,
              {{"kind", "progression"}, {"status", kw::ProgressionStatusName(status)}});
}

void LocalProgression::AdEvent(kw::AdAction action, kw::AdType type, const std::string& network,
                               const std::string& placement) {
  log_->Write("progression", "ad",
              {{"kind", "ad"},
               {"action", kw::AdActionName(action)},
               {"adType", kw::AdTypeName(type)},
               {"network", network},
               {"placement", placement}});
}

void LocalProgression::ErrorEvent(kw::ErrorSeverity severity, const std::string& message) {
  log_->Write("progression", "error",
              {{"kind", "error"}, {"severity", kw::ErrorSeverityName(severity)},
               {"message", message}});
}

}  // namespace kwp
