#pragma once
// The local services installed in a world, by their concrete types, for automation and tests
// (cut the connection, read the analytics lines, see and close the ad on screen).
#include <memory>

#include "engine_api/World.h"

namespace kwp {

class AnalyticsLog;
class AdStage;
class AdScript;
class LocalReachability;
class LocalNativeBridge;
class LocalRemoteConfig;
class LocalReview;
class SimulatedMediationSdk;
class SimulatedDirectNetwork;

struct InstalledPlatform {
  std::shared_ptr<AnalyticsLog> analytics;
  std::shared_ptr<AdStage> stage;
  std::shared_ptr<LocalReachability> reachability;
  std::shared_ptr<LocalNativeBridge> native;
  std::shared_ptr<LocalRemoteConfig> remote;
  std::shared_ptr<LocalReview> review;
  std::shared_ptr<SimulatedMediationSdk> mediation;
  std::shared_ptr<SimulatedDirectNetwork> direct;
  std::shared_ptr<AdScript> adScript;  // the scripted load outcomes both networks take
  std::size_t analyticsMark = 0;  // where the automation's last "analytics" read ended
};

// The world's installed platform; all pointers null before InstallPlatformServices.
inline InstalledPlatform& InstalledOf(kw::World& world) {
  return world.Statics<InstalledPlatform>();
}

}  // namespace kwp
