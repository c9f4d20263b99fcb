#pragma once
// How the simulated ad networks behave, from the --ads option: a comma-separated list of
// [source.][format.]key=value. Sources: mediation, direct. Formats: banner, interstitial,
// rewarded, appopen. Keys: fill (0..1), latency (seconds, "a" or "a-b"), errors (codes joined by
// "|"), revenue (USD per impression), duration (seconds an ad runs), displayfail (0..1),
// network (the name reported for filled ads). The most specific setting wins. Two switches apply
// to all: autoclose (0/1: an ad that has run its course closes by itself) and pause (0/1: the
// app is paused while a full-screen ad covers it).
#include <map>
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

class AdSimConfig {
 public:
  // Throws std::invalid_argument naming the bad entry.
  static AdSimConfig Parse(const std::string& text);

  // source: "mediation" or "direct"; format: "banner", "interstitial", "rewarded", "appopen".
  AdProfile For(const std::string& source, const std::string& format) const;
  bool autoClose = true;
  bool pauseApp = true;

 private:
  // scope ("" / "mediation" / "rewarded" / "mediation.rewarded") -> key -> value text
  std::map<std::string, std::map<std::string, std::string>> settings_;
  static void Apply(AdProfile& p, const std::string& key, const std::string& value);
};

}  // namespace kwp
