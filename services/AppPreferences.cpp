/*
 * Forwards integer preferences to the native service. Without one, reads return the caller's
 * default, and writes and saves do nothing.
 */
#include "services/AppPreferences.h"

#include "services/ServiceAccess.h"

namespace Varnholt {

int AppPreferences::GetInt(const std::string& key, int defaultValue) {
  auto& native = svc::Get().native;
  return native ? native->PrefGetInt(key, defaultValue) : defaultValue;
}

void AppPreferences::SetInt(const std::string& key, int value) {
  if (auto& native = svc::Get().native) native->PrefSetInt(key, value);
}

void AppPreferences::Save() {
  if (auto& native = svc::Get().native) native->PrefSave();
}

}  // namespace Varnholt
