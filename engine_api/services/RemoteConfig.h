#pragma once
// The remote-configuration service of the first analytics vendor: defaults, an asynchronous
// fetch, activation, and the last fetch's status. Answers arrive on the main thread.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace kw {

enum class FetchTaskOutcome { Completed, Canceled, Faulted };
enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Invalid, Throttled, Error };

struct RemoteConfigInfo {
  LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
  FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
  std::string fetchTime;     // when the last successful fetch happened
  std::string throttledEndTime;
};

class RemoteConfig {
 public:
  virtual ~RemoteConfig() = default;
  virtual void SetDefaults(const std::map<std::string, bool>& defaults,
                           std::function<void()> done) = 0;
  virtual void Fetch(double cacheSeconds, std::function<void(FetchTaskOutcome)> done) = 0;
  virtual RemoteConfigInfo Info() const = 0;
  virtual void Activate(std::function<void()> done) = 0;
  // The active value of a key as a boolean; false when the service has none.
  virtual bool GetBool(const std::string& key) const = 0;
};

}  // namespace kw
