/*
 * Parse sorts the option text into two stores: setting texts by scope and key, and queues of
 * scripted outcomes in AdScript. For starts from a default AdProfile and replays the stored texts
 * through Apply, from the widest scope to the narrowest. Parse runs the same Apply on a throwaway
 * profile first, so a text that For meets has already passed its checks. Bad input throws
 * std::invalid_argument with a message that begins with "--ads:".
 */
#include "platform/AdSimConfig.h"

#include <charconv>
#include <cmath>
#include <set>
#include <sstream>
#include <stdexcept>

namespace kwp {

namespace {
const std::set<std::string> kSources{"mediation", "direct"};
const std::set<std::string> kFormats{"banner", "interstitial", "rewarded", "appopen"};
// Keep in step with the branches of Apply: a name listed here without a branch there would be
// accepted and do nothing.
const std::set<std::string> kKeys{"fill",    "latency",  "errors",      "revenue",
                                  "duration", "displayfail", "network"};

// Empty text gives no parts, and a trailing separator adds none: "a,b," gives two parts, while
// "a,,b" gives three with an empty middle.
std::vector<std::string> Split(const std::string& s, char sep) {
  std::vector<std::string> out;
  std::string part;
  std::istringstream in(s);
  while (std::getline(in, part, sep)) out.push_back(part);
  return out;
}

// A finite number, the whole text: "nan" and "inf" are not settings of a simulated network.
double Number(const std::string& key, const std::string& text) {
  double v = 0;
  const char* end = text.data() + text.size();
  // Parsing must reach the end of the text, so "5s" is refused, as are a leading space or plus
  // sign, which from_chars does not skip.
  const auto [ptr, ec] = std::from_chars(text.data(), end, v);
  if (text.empty() || ptr != end || ec != std::errc() || !std::isfinite(v))
    throw std::invalid_argument("--ads: " + key + " needs a number, got \"" + text + "\"");
  return v;
}

// Seconds of latency or of an ad's run: at most an hour, so the game's clocks stay in range.
double Seconds(const std::string& key, const std::string& text) {
  const double v = Number(key, text);
  if (v < 0 || v > 3600)
    throw std::invalid_argument("--ads: " + key + " must be from 0 to 3600 seconds, got " + text);
  return v;
}

// A code too large for int is refused through ec, and "3x" because parsing stops before the end;
// negative codes pass.
int Code(const std::string& text) {
  int v = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, v);
  if (text.empty() || ptr != end || ec != std::errc())
    throw std::invalid_argument("--ads: errors needs whole-number codes, got \"" + text + "\"");
  return v;
}

bool Switch(const std::string& key, const std::string& text) {
  if (text != "0" && text != "1")
    throw std::invalid_argument("--ads: " + key + " must be 0 or 1, got \"" + text + "\"");
  return text == "1";
}

double Fraction(const std::string& key, const std::string& text) {
  const double v = Number(key, text);
  if (v < 0 || v > 1)
    throw std::invalid_argument("--ads: " + key + " must be between 0 and 1, got " + text);
  return v;
}
}  // namespace

AdOutcome AdScript::ParseOutcome(const std::string& text) {
  if (text == "ok") return {true, 0};
  if (text.rfind("fail:", 0) == 0) {
    int code = 0;
    // Skips the five characters of "fail:". "fail:3" gives code 3, while "fail:" and "fail:3x"
    // fall through to the throw.
    const std::string digits = text.substr(5);
    const char* end = digits.data() + digits.size();
    const auto [ptr, ec] = std::from_chars(digits.data(), end, code);
    if (!digits.empty() && ptr == end && ec == std::errc()) return {false, code};
  }
  throw std::invalid_argument("--ads: an outcome is \"ok\" or \"fail:CODE\", got \"" + text + "\"");
}

void AdScript::Push(const std::string& source, const std::string& format, AdOutcome outcome) {
  queues_[source + "." + format].push_back(outcome);
}

std::optional<AdOutcome> AdScript::Next(const std::string& source, const std::string& format) {
  auto it = queues_.find(source + "." + format);
  // A queue that was never filled and one that is used up look the same to the caller.
  if (it == queues_.end() || it->second.empty()) return std::nullopt;
  const AdOutcome o = it->second.front();
  it->second.pop_front();
  return o;
}

std::size_t AdScript::Pending(const std::string& source, const std::string& format) const {
  auto it = queues_.find(source + "." + format);
  return it == queues_.end() ? 0 : it->second.size();
}

AdSimConfig AdSimConfig::Parse(const std::string& text) {
  AdSimConfig config;
  std::string scripting;  // "source.format" while the entries continue an outcome list
  for (const std::string& entry : Split(text, ',')) {
    // Skipped before scripting is cleared, so a doubled comma does not end an outcome list.
    if (entry.empty()) continue;
    const auto eq = entry.find('=');
    // An entry without "=" continues the open list. In "mediation.rewarded=fail:3,ok,fill=0.5" the
    // bare "ok" joins the queue, and "fill=0.5" closes the list and becomes a setting for all
    // scopes.
    if (eq == std::string::npos && !scripting.empty()) {
      const auto dot = scripting.find('.');
      config.script->Push(scripting.substr(0, dot), scripting.substr(dot + 1),
                          AdScript::ParseOutcome(entry));
      continue;
    }
    scripting.clear();
    if (eq == std::string::npos)
      throw std::invalid_argument("--ads: \"" + entry + "\" is not key=value");
    const std::string lhs = entry.substr(0, eq);
    const std::string value = entry.substr(eq + 1);
    // Both halves must be known names, so "mediation.fill" is not taken for a script and goes on
    // as a scoped setting.
    if (const auto dot = lhs.find('.'); dot != std::string::npos &&
        kSources.count(lhs.substr(0, dot)) && kFormats.count(lhs.substr(dot + 1))) {
      config.script->Push(lhs.substr(0, dot), lhs.substr(dot + 1), AdScript::ParseOutcome(value));
      scripting = lhs;
      continue;
    }
    if (lhs == "autoclose" || lhs == "pause") {
      const bool on = Switch(lhs, value);
      (lhs == "autoclose" ? config.autoClose : config.pauseApp) = on;
      continue;
    }
    std::vector<std::string> parts = Split(lhs, '.');
    // Split drops an empty last part, so "banner." needs its own test. The empty check comes first
    // because back() on an empty string is undefined.
    if (parts.empty() || lhs.back() == '.')
      throw std::invalid_argument("--ads: \"" + entry + "\" names no setting");
    const std::string key = parts.back();
    parts.pop_back();
    if (!kKeys.count(key)) throw std::invalid_argument("--ads: unknown setting \"" + key + "\"");
    std::string source, format;
    for (const auto& p : parts) {
      // A source must come before the format and each may appear once: "mediation.rewarded.fill"
      // passes, "rewarded.mediation.fill" throws.
      if (kSources.count(p) && source.empty() && format.empty())
        source = p;
      else if (kFormats.count(p) && format.empty())
        format = p;
      else
        throw std::invalid_argument("--ads: unknown scope \"" + p + "\" in \"" + entry + "\"");
    }
    // Check the value now, so a typo fails at start-up rather than at the first load.
    AdProfile probe;
    Apply(probe, key, value);
    std::string scope = source;
    if (!format.empty()) scope += (scope.empty() ? "" : ".") + format;
    // A repeated setting for the same scope replaces the earlier one.
    config.settings_[scope][key] = value;
  }
  return config;
}

void AdSimConfig::Apply(AdProfile& p, const std::string& key, const std::string& value) {
  if (key == "fill") {
    p.fill = Fraction(key, value);
  } else if (key == "displayfail") {
    p.displayFail = Fraction(key, value);
  } else if (key == "latency") {
    // The search starts at the second character so a leading minus stays part of the number and
    // Seconds rejects it. "0.5-2" gives 0.5 and 2; "2" gives 2 for both ends.
    const auto dash = value.find('-', 1);
    p.latencyMin = Seconds(key, value.substr(0, dash));
    p.latencyMax = dash == std::string::npos ? p.latencyMin : Seconds(key, value.substr(dash + 1));
    if (p.latencyMin < 0 || p.latencyMax < p.latencyMin)
      throw std::invalid_argument("--ads: latency must be a or a-b with 0 <= a <= b");
  } else if (key == "errors") {
    // The new list replaces the codes of a wider scope or the default rather than adding to them.
    p.errors.clear();
    for (const auto& code : Split(value, '|'))
      p.errors.push_back(Code(code));
    if (p.errors.empty()) throw std::invalid_argument("--ads: errors needs at least one code");
  } else if (key == "revenue") {
    p.revenue = Number(key, value);
    // Paid values travel as whole micros of a 64-bit count; a thousand dollars is plenty.
    if (p.revenue < 0 || p.revenue > 1000)
      throw std::invalid_argument("--ads: revenue must be from 0 to 1000, got " + value);
  } else if (key == "duration") {
    p.duration = Seconds(key, value);
  } else if (key == "network") {
    if (value.empty()) throw std::invalid_argument("--ads: network needs a name");
    p.network = value;
  }
}

AdProfile AdSimConfig::For(const std::string& source, const std::string& format) const {
  AdProfile p;
  // These are only starting values, set before the loop so that settings can still override them.
  if (source == "direct") {
    p.network = "admob";
    p.errors = {3};
  }
  if (format == "banner") p.duration = 0;
  // Later scopes overwrite earlier ones, so format beats source. With fill=0.5, mediation.fill=0.9
  // and rewarded.fill=0.1, a mediation rewarded ad ends at 0.1 and a mediation banner at 0.9.
  for (const std::string& scope : {std::string(), source, format, source + "." + format}) {
    auto it = settings_.find(scope);
    if (it == settings_.end()) continue;
    for (const auto& [key, value] : it->second) Apply(p, key, value);
  }
  return p;
}

}  // namespace kwp
