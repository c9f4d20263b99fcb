/*
 * Forwards events unchanged to the progression service, looking it up anew on every call rather
 * than caching it. Calls made while the service is absent are dropped, not queued, so callers need
 * no check of their own before reporting an event.
 */
#include "services/ProgressionAnalytics.h"

#include "services/ServiceAccess.h"

void ProgressionAnalytics::Initialize() {
  if (auto& p = svc::Get().progression) p->Initialize();
}

void ProgressionAnalytics::NewProgressionEvent(kw::ProgressionStatus status,
                                               const std::string& progression) {
  if (auto& p = svc::Get().progression) p->ProgressionEvent(status, progression);
}

void ProgressionAnalytics::NewAdEvent(kw::AdAction action, kw::AdType type,
                                      const std::string& network, const std::string& placement) {
  if (auto& p = svc::Get().progression) p->AdEvent(action, type, network, placement);
}

void ProgressionAnalytics::NewErrorEvent(kw::ErrorSeverity severity, const std::string& message) {
  if (auto& p = svc::Get().progression) p->ErrorEvent(severity, message);
}
