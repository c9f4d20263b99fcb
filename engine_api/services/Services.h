#pragma once
// The outside services of the game, each behind its own interface in this folder, implemented
// locally in platform/. A null pointer means the service is absent (tests, a stripped build), and
// game code tests before use.
#include <memory>

namespace kw {

class AdMediationSdk;
class DirectAdNetwork;
class AdScreen;
class ConsentSdk;
class EventAnalytics;
class RemoteConfig;
class CustomEventAnalytics;
class ProgressionAnalyticsService;
class AttributionSdk;
class ReviewService;
class NativeBridge;
class Reachability;
class DeviceInfo;
class ToastService;

class Services {
 public:
  std::shared_ptr<AdMediationSdk> mediation;
  std::shared_ptr<DirectAdNetwork> directAds;
  std::shared_ptr<AdScreen> adScreen;
  std::shared_ptr<ConsentSdk> consent;
  std::shared_ptr<EventAnalytics> analytics;          // first event service
  std::shared_ptr<RemoteConfig> remoteConfig;
  std::shared_ptr<CustomEventAnalytics> customEvents; // second event service
  std::shared_ptr<ProgressionAnalyticsService> progression;
  std::shared_ptr<AttributionSdk> attribution;
  std::shared_ptr<ReviewService> review;
  std::shared_ptr<NativeBridge> native;
  std::shared_ptr<Reachability> reachability;
  std::shared_ptr<DeviceInfo> device;
  std::shared_ptr<ToastService> toast;
};

}  // namespace kw
