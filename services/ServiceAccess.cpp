/*
 * Treats a missing reachability service as online, so its absence does not freeze the game.
 */
#include "services/ServiceAccess.h"

#include "engine_api/services/DeviceServices.h"

namespace svc {

bool InternetReachable() {
  auto& r = Get().reachability;
  return !r || r->internetReachability() != kw::NetworkReachability::NotReachable;
}

}  // namespace svc
