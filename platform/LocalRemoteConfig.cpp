/*
 * Simulates a remote configuration held in stages: Fetch copies remote_ to fetched_ when its
 * outcome is Success, Activate copies fetched_ to active_, and GetBool reads active_ before the
 * defaults. A fetched value thus has no effect until Activate. Answers are posted to the pump
 * rather than given inside the call. The counter fetches_ picks the planned outcome of each fetch.
 */
#include "platform/LocalRemoteConfig.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <stdexcept>

#include "engine_api/Time.h"
#include "platform/ServicePump.h"

namespace kwp {

namespace {
// How long the stand-in takes to answer, in real time. The fetch is one short round trip on a
// good connection; the defaults and the activation only touch the device's own copy and answer
// on the next frame. The first level waits for the whole chain behind the loading panel, so these
// add to the time to the menu.
constexpr double kLocalSeconds = 0.0;
constexpr double kFetchSeconds = 0.1;
}  // namespace

// An empty list becomes one Success, because Fetch indexes the list up to size() - 1 and needs at
// least one entry.
LocalRemoteConfig::LocalRemoteConfig(std::map<std::string, std::string> values,
                                     std::vector<FetchScenario> scenarios, ServicePump& pump,
                                     std::shared_ptr<kw::Reachability> reachability)
    : remote_(std::move(values)),
      scenarios_(scenarios.empty() ? std::vector<FetchScenario>{FetchScenario::Success}
                                   : std::move(scenarios)),
      pump_(pump),
      reachability_(std::move(reachability)) {}

// Entries are split at the first '=', so "a=b=c" gives key a with value "b=c". Empty entries are
// skipped, an empty value is kept, and a repeated key takes its last value.
std::map<std::string, std::string> LocalRemoteConfig::ParseValues(const std::string& text) {
  std::map<std::string, std::string> out;
  std::istringstream in(text);
  std::string entry;
  while (std::getline(in, entry, ',')) {
    if (entry.empty()) continue;
    const auto eq = entry.find('=');
    if (eq == std::string::npos || eq == 0)
      throw std::invalid_argument("--remote: \"" + entry + "\" is not key=value");
    out[entry.substr(0, eq)] = entry.substr(eq + 1);
  }
  return out;
}

FetchScenario LocalRemoteConfig::ParseScenario(const std::string& name) {
  static const std::map<std::string, FetchScenario> names{
      {"success", FetchScenario::Success},     {"error", FetchScenario::Error},
      {"canceled", FetchScenario::Canceled},   {"throttled", FetchScenario::Throttled},
      {"failed", FetchScenario::Failed},       {"silent", FetchScenario::Silent},
      {"pending", FetchScenario::Pending}};
  auto it = names.find(name);
  if (it == names.end())
    throw std::invalid_argument("--remote-fetch: unknown outcome \"" + name +
                                "\" (success, error, canceled, throttled, failed, silent, "
                                "pending)");
  return it->second;
}

// An empty name between commas makes ParseScenario throw, but a trailing comma adds no entry:
// "error," gives one outcome. Empty text gives none and throws below.
std::vector<FetchScenario> LocalRemoteConfig::ParseScenarios(const std::string& text) {
  std::vector<FetchScenario> out;
  std::istringstream in(text);
  std::string name;
  while (std::getline(in, name, ',')) out.push_back(ParseScenario(name));
  if (out.empty()) throw std::invalid_argument("--remote-fetch: needs at least one outcome");
  return out;
}

void LocalRemoteConfig::SetScenarios(std::vector<FetchScenario> scenarios) {
  if (scenarios.empty()) return;
  // Fetch indexes by the total count, so fetches already made are padded at the front: after 2
  // fetches, canceled,success becomes canceled,canceled,canceled,success, and the next fetch,
  // index 2, gets canceled.
  scenarios_ = std::move(scenarios);
  // The outcomes given are for the fetches to come, counted from now.
  scenarios_.insert(scenarios_.begin(), static_cast<std::size_t>(fetches_), scenarios_.front());
}

void LocalRemoteConfig::SetDefaults(const std::map<std::string, bool>& defaults,
                                    std::function<void()> done) {
  // Merged into earlier defaults: a key missing here keeps its value.
  for (const auto& [k, v] : defaults) defaults_[k] = v;
  pump_.Post(kLocalSeconds, std::move(done));
}

void LocalRemoteConfig::Fetch(double /*cacheSeconds*/,
                              std::function<void(kw::FetchTaskOutcome)> done) {
  // With error,success the indexes 0, 1, 2 give error, success, success, as the index stops at the
  // last entry.
  const FetchScenario planned =
      scenarios_[std::min<std::size_t>(static_cast<std::size_t>(fetches_), scenarios_.size() - 1)];
  ++fetches_;
  // Read when the fetch starts, so going offline during the wait does not change this answer.
  // Having no reachability object counts as online.
  const bool online =
      !reachability_ ||
      reachability_->internetReachability() != kw::NetworkReachability::NotReachable;
  pump_.Post(kFetchSeconds, [this, online, planned, done = std::move(done)] {
    const FetchScenario s = online ? planned : FetchScenario::Error;
    kw::FetchTaskOutcome outcome = kw::FetchTaskOutcome::Completed;
    switch (s) {
      // The only case that replaces fetched_; after the others, Activate applies the values of the
      // last successful fetch, or none.
      case FetchScenario::Success:
        info_.lastFetchStatus = kw::LastFetchStatus::Success;
        info_.fetchTime = std::to_string(kw::Time::unscaledTime()) + " s after launch";
        fetched_ = remote_;
        break;
      case FetchScenario::Error:
        outcome = kw::FetchTaskOutcome::Faulted;
        info_.lastFetchStatus = kw::LastFetchStatus::Failure;
        info_.lastFetchFailureReason = kw::FetchFailureReason::Error;
        break;
      case FetchScenario::Canceled:
        outcome = kw::FetchTaskOutcome::Canceled;
        info_.lastFetchStatus = kw::LastFetchStatus::Failure;
        info_.lastFetchFailureReason = kw::FetchFailureReason::Invalid;
        break;
      case FetchScenario::Throttled:
        outcome = kw::FetchTaskOutcome::Faulted;
        info_.lastFetchStatus = kw::LastFetchStatus::Failure;
        info_.lastFetchFailureReason = kw::FetchFailureReason::Throttled;
        info_.throttledEndTime = std::to_string(kw::Time::unscaledTime() + 3600.0) +
                                 " s after launch";
        break;
      // This case and the two below leave the outcome Completed, so a caller must read Info() to
      // see that no values came.
      case FetchScenario::Failed:
        info_.lastFetchStatus = kw::LastFetchStatus::Failure;
        info_.lastFetchFailureReason = kw::FetchFailureReason::Error;
        break;
      case FetchScenario::Silent:
        info_.lastFetchStatus = kw::LastFetchStatus::Failure;
        info_.lastFetchFailureReason = kw::FetchFailureReason::Invalid;
        break;
      case FetchScenario::Pending:
        info_.lastFetchStatus = kw::LastFetchStatus::Pending;
        break;
    }
    // Called last, so a callback that reads Info() sees the result of this fetch.
    done(outcome);
  });
}

void LocalRemoteConfig::Activate(std::function<void()> done) {
  // The new values can be read at once, before done is called.
  active_ = fetched_;
  pump_.Post(kLocalSeconds, std::move(done));
}

bool LocalRemoteConfig::GetBool(const std::string& key) const {
  if (auto it = active_.find(key); it != active_.end()) {
    std::string v = it->second;
    std::transform(v.begin(), v.end(), v.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Other text is false, even when the key's default is true. Case does not matter, so "TRUE"
    // and "On" are true.
    return v == "true" || v == "1" || v == "yes" || v == "on";
  }
  if (auto it = defaults_.find(key); it != defaults_.end()) return it->second;
  return false;
}

}  // namespace kwp
