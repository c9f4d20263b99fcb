#pragma once
// A local remote-configuration service: its values come from the --remote option, its fetch
// answers asynchronously with the outcome chosen by --remote-fetch, and it fails while offline.
#include <map>
#include <vector>
#include <memory>
#include <string>

#include "engine_api/services/DeviceServices.h"
#include "engine_api/services/RemoteConfig.h"

namespace kwp {

class ServicePump;

enum class FetchScenario { Success, Error, Canceled, Throttled, Failed, Silent, Pending };

class LocalRemoteConfig : public kw::RemoteConfig {
 public:
  // One outcome per fetch, in order; the last one answers every later fetch.
  LocalRemoteConfig(std::map<std::string, std::string> values, std::vector<FetchScenario> scenarios,
                    ServicePump& pump, std::shared_ptr<kw::Reachability> reachability);

  // "Is_Show_Add_Ads=true,Is_Show_AppOpen=false"; throws std::invalid_argument on a bad entry.
  static std::map<std::string, std::string> ParseValues(const std::string& text);
  static FetchScenario ParseScenario(const std::string& name);
  // "error,success": the outcome of each fetch in turn.
  static std::vector<FetchScenario> ParseScenarios(const std::string& text);
  // Replaces the outcomes of the fetches still to come (automation).
  void SetScenarios(std::vector<FetchScenario> scenarios);

  void SetDefaults(const std::map<std::string, bool>& defaults, std::function<void()> done) override;
  void Fetch(double cacheSeconds, std::function<void(kw::FetchTaskOutcome)> done) override;
  kw::RemoteConfigInfo Info() const override { return info_; }
  void Activate(std::function<void()> done) override;
  bool GetBool(const std::string& key) const override;
  int fetchCount() const { return fetches_; }

 private:
  std::map<std::string, std::string> remote_;
  std::map<std::string, std::string> fetched_;
  std::map<std::string, std::string> active_;
  std::map<std::string, bool> defaults_;
  std::vector<FetchScenario> scenarios_;
  ServicePump& pump_;
  std::shared_ptr<kw::Reachability> reachability_;
  kw::RemoteConfigInfo info_;
  int fetches_ = 0;
};

}  // namespace kwp
