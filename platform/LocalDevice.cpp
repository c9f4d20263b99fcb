/*
 * Logs a toast's text, then shows it through the engine as short.
 */
#include "platform/LocalDevice.h"

#include "engine_api/Debug.h"
#include "engine_api/Effects.h"

namespace kwp {

void LocalToast::ShowShort(const std::string& text) {
  kw::Debug::Log("Toast: " + text);
  kw::Toast::Show(text, kw::ToastLength::Short);
}

}  // namespace kwp
