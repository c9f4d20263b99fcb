#pragma once
// How the simulated ad networks behave, from the --ads option: a comma-separated list of
// [source.][format.]key=value. Sources: mediation, direct. Formats: banner, interstitial,
// rewarded, appopen. Keys: fill (0..1), latency (seconds, "a" or "a-b"), errors (codes joined by
// "|"), revenue (USD per impression), duration (seconds an ad runs), displayfail (0..1),
// network (the name reported for filled ads). The most specific setting wins. Two switches apply
// to all: autoclose (0/1: an ad that has run its course closes by itself) and pause (0/1: the
// app is paused while a full-screen ad covers it).
//
// Scripted outcomes: "source.format=outcome,outcome,..." (both scopes named, no key), each outcome
// "ok" (the load fills) or "fail:CODE" (it fails with that code), e.g.
// "mediation.rewarded=fail:3,fail:3,ok". The loads of that source and format take the outcomes in
// order; once they are used up the profile's fill and errors apply again. Automation adds more
// while the game runs (the adScript command).
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kwp {

struct AdProfile {
  double fill = 0.95;
  double latencyMin = 0.5;
  double latencyMax = 1.5;
  std::vector<int> errors{204};
  double revenue = 0.002;
  double duration = 5.0;
  double displayFail = 0.0;
  std::string network = "AppLovin";
};

// The outcome a scripted load takes.
struct AdOutcome {
  bool fill = true;
  int code = 0;  // the error code of a failed load
};

// Queues of scripted outcomes by "source.format", shared by every copy of the configuration (the
// two networks and automation see the same queues).
class AdScript {
 public:
  // "ok" or "fail:CODE"; throws std::invalid_argument naming the text.
  static AdOutcome ParseOutcome(const std::string& text);
  void Push(const std::string& source, const std::string& format, AdOutcome outcome);
  // The next scripted outcome of that source and format, taken off its queue; none when unscripted.
  std::optional<AdOutcome> Next(const std::string& source, const std::string& format);
  std::size_t Pending(const std::string& source, const std::string& format) const;

 private:
  std::map<std::string, std::deque<AdOutcome>> queues_;
};

class AdSimConfig {
 public:
  // Throws std::invalid_argument naming the bad entry.
  static AdSimConfig Parse(const std::string& text);

  // source: "mediation" or "direct"; format: "banner", "interstitial", "rewarded", "appopen".
  AdProfile For(const std::string& source, const std::string& format) const;
  bool autoClose = true;
  bool pauseApp = true;
  std::shared_ptr<AdScript> script = std::make_shared<AdScript>();

 private:
  // scope ("" / "mediation" / "rewarded" / "mediation.rewarded") -> key -> value text
  std::map<std::string, std::map<std::string, std::string>> settings_;
  static void Apply(AdProfile& p, const std::string& key, const std::string& value);
};

}  // namespace kwp
