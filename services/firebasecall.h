#pragma once
// Front of the first event analytics service and of its remote configuration. Events sent before
// the service is ready are logged and dropped. The remote values are fetched once per run and
// published in two flags and one notification.
#include <string>
#include <vector>

#include "engine_api/Component.h"
#include "frame/FirstInstance.h"
#include "engine_api/Event.h"
#include "engine_api/services/EventAnalytics.h"
#include "engine_api/services/RemoteConfig.h"

class firebasecall : public FirstInstance<firebasecall> {
 public:
  std::string dependencyStatus = "not available";
  bool firebaseInitialized = false;

  // The remote key "Is_Show_Add_Ads": in-level interstitials are allowed.
  static bool& isShowMidLevelAds();
  // The remote key "Is_Show_AppOpen": app-open ads are allowed.
  static bool& isShowAppOpen();
  // Raised once the two flags hold the fetched values.
  static kw::Event<>& onRemoteValueFetched();
  // The remote values were read, or the fetch ended without them, or none comes in this run.
  static bool remoteSettled();

  void Event(const std::string& name);
  void Event(const std::string& name, const std::string& parameterName,
             const std::string& parameterValue);
  // An event with several parameters (the paid-impression report).
  void Event(const std::string& name, const std::vector<kw::AnalyticsParameter>& parameters);

  void Awake() override;

 private:
  void OnDependencies(kw::DependencyStatus status);
  void SetupRemoteConfig();
  void OnFetchDone(kw::FetchTaskOutcome outcome);
  void ReadRemoteValues();
};
