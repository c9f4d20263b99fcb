#pragma once
// Reaching the outside services of the current run from game code. Every pointer may be null
// (the service is absent); callers test before use.
#include "engine_api/World.h"
#include "engine_api/services/AdMediationSdk.h"
#include "engine_api/services/AdScreen.h"
#include "engine_api/services/AttributionSdk.h"
#include "engine_api/services/ConsentSdk.h"
#include "engine_api/services/CustomEventAnalytics.h"
#include "engine_api/services/DeviceServices.h"
#include "engine_api/services/DirectAdNetwork.h"
#include "engine_api/services/EventAnalytics.h"
#include "engine_api/services/NativeBridge.h"
#include "engine_api/services/ProgressionAnalyticsService.h"
#include "engine_api/services/RemoteConfig.h"
#include "engine_api/services/ReviewService.h"
#include "engine_api/services/Services.h"

namespace svc {

inline kw::Services& Get() { return kw::World::Current().services(); }

// The device reports some internet reachability. With no reachability service (a test world,
// a build without platform services) the device counts as online.
bool InternetReachable();

}  // namespace svc
