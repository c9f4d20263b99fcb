// Mutation runner for the automation line reader: lines made from real commands by breaking their
// JSON, swapping their values for hostile ones (numbers beyond any range, deep nesting, long or
// invalid text) and flipping bytes, sent to a session on the real game. Every line must get
// exactly one answer that is a JSON object with "ok", and an error answer must say why; the
// session must go on. A crash is counted by the batch runner.
//
//   fuzz_automation --seconds 600          a long run (CI runs it for a few seconds)
//   fuzz_automation --seed 7 --first 1200 --runs 1   replays one case
#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/MemoryStore.h"
#include "engine/automation/AutomationSession.h"
#include "engine_api/Application.h"
#include "engine_api/EngineLayers.h"
#include "engine_api/World.h"
#include "platform/PlatformOptions.h"
#include "platform/ServiceCommands.h"
#include "scenes/GameScenes.h"
#include "scenes/LevelCatalogue.h"
#include "stress/RunnerKit.h"

using nlohmann::json;

namespace {

const char* const kSeeds[] = {
    R"({"cmd":"step","frames":3})",
    R"({"cmd":"wait","seconds":0.5,"maxFrames":60})",
    R"({"cmd":"waitReal","ms":100})",
    R"({"cmd":"waitFor","scene":1,"maxFrames":30})",
    R"({"cmd":"waitFor","path":"HUD/LoadingPanel","active":false,"maxFrames":30})",
    R"({"cmd":"waitFor","log":"Level","maxFrames":20})",
    R"({"cmd":"scene","id":12})",
    R"({"cmd":"timeScale","id":"t"})",
    R"({"cmd":"find","name":"PlayButton","activeOnly":true})",
    R"({"cmd":"find","tag":"TrafficCar"})",
    R"({"cmd":"find","path":"HUD/MainMenu"})",
    R"({"cmd":"get","path":"HUD/MainMenu/PlayButton","field":"screenRect"})",
    R"({"cmd":"get","path":"HUD/LoadingPanel"})",
    R"({"cmd":"click","path":"HUD/MainMenu/PlayButton"})",
    R"({"cmd":"pointer","action":"down","x":360,"y":700,"frames":2})",
    R"({"cmd":"pointer","action":"move","x":380,"y":690})",
    R"({"cmd":"pointer","action":"up","x":380,"y":690})",
    R"({"cmd":"prefs","key":"cashPref"})",
    R"({"cmd":"prefs"})",
    R"({"cmd":"setPrefs","values":{"cashPref":500,"musicVolume":0.5,"x":{"type":"float","value":1}}})",
    R"({"cmd":"deletePrefs","keys":["Car3","x"]})",
    R"({"cmd":"log","since":0,"contains":"Level"})",
    R"({"cmd":"log"})",
    R"({"cmd":"help"})",
    R"({"cmd":"analytics","since":0,"service":"events"})",
    R"({"cmd":"analyticsMark"})",
    R"({"cmd":"ad"})",
    R"({"cmd":"adClose"})",
    R"({"cmd":"adScript","source":"mediation","format":"rewarded","outcomes":["fail:3","ok"]})",
    R"({"cmd":"remoteFetch","outcomes":["error","success"]})",
    R"({"cmd":"internet","online":false})",
    R"({"cmd":"toast"})",
    R"({"cmd":"back"})",
    R"({"cmd":"pause","maxFrames":20})",
    R"({"cmd":"quit"})",
    R"(# a note)",
    R"([1,2,3])",
};

const char* const kNumbers[] = {
    "1e309", "-1e309", "18446744073709551615", "18446744073709551616", "-9223372036854775809",
    "9223372036854775807", "2147483648", "-2147483649", "3.5e38", "-3.5e38", "1e-400", "-0",
    "0.5", "NaN", "Infinity", "0", "-1", "1e400", "007", "1.", ".5"};

// Mostly short, now and then huge: a huge input costs the runner far more time than a short one.
std::size_t Size(std::mt19937_64& rng) {
  return rng() % 40 == 0 ? std::uniform_int_distribution<std::size_t>(1000, 200000)(rng)
                         : std::uniform_int_distribution<std::size_t>(1, 64)(rng);
}

std::string LongText(std::mt19937_64& rng) {
  const std::size_t n = Size(rng);
  return std::string(n, static_cast<char>('a' + rng() % 26));
}

std::string Nested(std::mt19937_64& rng) {
  const std::size_t depth = Size(rng) / 2 + 1;
  const bool arrays = rng() % 2;
  std::string s;
  for (std::size_t i = 0; i < depth; ++i) s += arrays ? "[" : "{\"a\":";
  s += "1";
  for (std::size_t i = 0; i < depth; ++i) s += arrays ? "]" : "}";
  return s;
}

// A JSON value text that no command expects.
std::string HostileValue(std::mt19937_64& rng) {
  switch (rng() % 9) {
    case 0: return kNumbers[rng() % std::size(kNumbers)];
    case 1: return "\"" + LongText(rng) + "\"";
    case 2: return Nested(rng);
    case 3: return "\"\\u0000\\ud800\xff\xfe\"";
    case 4: return "null";
    case 5: return "[]";
    case 6: return "{}";
    case 7: return "true";
    default: return "\"../../../etc/passwd\"";
  }
}

// Replaces the value after a random key of the line's text.
std::string SwapValue(std::string line, std::mt19937_64& rng) {
  std::vector<std::size_t> colons;
  for (std::size_t i = 0; i < line.size(); ++i)
    if (line[i] == ':') colons.push_back(i);
  if (colons.empty()) return line;
  const std::size_t at = colons[rng() % colons.size()] + 1;
  std::size_t end = at;
  int depth = 0;
  bool inString = false;
  for (; end < line.size(); ++end) {
    const char c = line[end];
    if (inString) {
      if (c == '\\') ++end;
      else if (c == '"') inString = false;
      continue;
    }
    if (c == '"') inString = true;
    else if (c == '{' || c == '[') ++depth;
    else if ((c == '}' || c == ']') && depth-- == 0) break;
    else if (c == ',' && depth == 0) break;
  }
  // A backslash that ends the line steps past it: cut there.
  return line.substr(0, at) + HostileValue(rng) + line.substr(std::min(end, line.size()));
}

std::string Mutate(std::string line, std::mt19937_64& rng) {
  const int steps = 1 + static_cast<int>(rng() % 3);
  for (int s = 0; s < steps; ++s) {
    const std::size_t pos = line.empty() ? 0 : rng() % line.size();
    switch (rng() % 8) {
      case 0: case 1: case 2: line = SwapValue(line, rng); break;
      case 3: if (!line.empty()) line[pos] = static_cast<char>(rng() % 256); break;
      case 4: if (!line.empty()) line.erase(pos, 1 + rng() % 4); break;
      case 5: line.insert(pos, 1, "{}[]\",:\\0e-"[rng() % 11]); break;
      case 6: line = line.substr(0, pos); break;
      default:
        // An id of any shape, in front.
        if (line.size() > 1 && line[0] == '{') line.insert(1, "\"id\":" + HostileValue(rng) + ",");
    }
  }
  return line;
}

// How deep a value nests, without recursing (a value may nest 100,000 deep).
std::size_t Depth(const json& v) {
  std::size_t deepest = 0;
  std::vector<std::pair<const json*, std::size_t>> todo{{&v, 1}};
  while (!todo.empty()) {
    auto [at, depth] = todo.back();
    todo.pop_back();
    deepest = std::max(deepest, depth);
    if (at->is_structured())
      for (const auto& child : *at) todo.push_back({&child, depth + 1});
  }
  return deepest;
}

bool Over(const json& r, const char* key) {
  auto it = r.find(key);
  return it != r.end() && it->is_number() && it->get<double>() > 20 && it->get<double>() <= 1e7;
}

// Keeps a line's cost to a few frames, so a second covers many lines, and keeps "quit"
// from ending the session. Numbers beyond a command's own limit stay as they are (they must be
// refused); other lines go through untouched.
std::string Bounded(const std::string& line) {
  json r = json::parse(line, nullptr, false);
  if (!r.is_object()) return line;
  auto cmd = r.find("cmd");
  if (cmd == r.end() || !cmd->is_string()) return line;
  const std::string name = cmd->get<std::string>();
  const bool waits = name == "wait" || name == "waitReal" || name == "waitFor" || name == "pause";
  const bool capped = name == "quit" || Over(r, "frames") || Over(r, "maxFrames") ||
                      (waits && !r.contains("maxFrames"));
  if (!capped) return line;
  if (name == "quit") *cmd = "scene";
  if (Over(r, "frames")) r["frames"] = 20;
  if (waits && (!r.contains("maxFrames") || Over(r, "maxFrames"))) r["maxFrames"] = 20;
  // Written back as text, so a member nested past any use is cut to a marker first.
  for (auto& [key, value] : r.items())
    if (Depth(value) > 64) value = "deep";
  return r.dump(-1, ' ', false, json::error_handler_t::replace);
}

struct Session {
  Session() {
    kw::WorldOptions w;
    w.seed = 1;
    w.store = std::make_shared<kw::MemoryStore>();
    w.scenes = MakeGameScenes(GameLevelCatalogue());
    world = std::make_unique<kw::World>(w);
    world->MakeCurrent();
    kw::InstallEngineLayers(*world);
    PlatformOptions platform;
    platform.dataDir = ":memory:";
    InstallPlatformServices(*world, platform);
    world->LoadFirstScene(0);
    commands = kw::automation::MakeDefaultCommands();
    AddServiceCommands(commands);
    session = std::make_unique<kw::automation::AutomationSession>(*world, commands);
  }
  std::unique_ptr<kw::World> world;
  kw::automation::CommandRegistry commands;
  std::unique_ptr<kw::automation::AutomationSession> session;
};

std::unique_ptr<Session> session;
std::uint64_t seed = 1;

bool RunCase(std::uint64_t index) {
  auto rng = stress::CaseRandom(seed, index);
  std::string line = kSeeds[rng() % std::size(kSeeds)];
  if (rng() % 8) line = Mutate(line, rng);
  line = Bounded(line);
  const std::string answer = session->session->HandleLine(line);
  const auto first = line.find_first_not_of(" \t\r\n");
  const bool skipped = first == std::string::npos || line[first] == '#';
  if (answer.empty()) {
    if (skipped) return true;
    std::cout << "case " << index << ": no answer to a command line\n";
    return false;
  }
  json a = json::parse(answer, nullptr, false);
  const bool wellFormed = a.is_object() && a.contains("ok") && a["ok"].is_boolean() &&
                          (a["ok"].get<bool>() ||
                           (a.contains("error") && a["error"].is_string() &&
                            !a["error"].get<std::string>().empty()));
  if (!wellFormed || session->session->ended()) {
    std::cout << "case " << index << ": bad answer " << answer.substr(0, 200) << " to "
              << line.substr(0, 200) << "\n";
    return false;
  }
  // The game may have asked to quit (a mutated line can reach the quit path of a panel): a fresh
  // session carries on, as a driver would start the game again.
  if (kw::Application::quitRequested()) session = std::make_unique<Session>();
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const auto o = stress::ParseRunnerOptions(
      argc, argv, "fuzz_automation [--seconds S] [--runs N] [--first I] [--seed S] [--batch N]");
  seed = o.seed;
  stress::RunnerOptions opts = o;
  if (opts.batch == 500) opts.batch = 20000;
  const auto t = stress::RunInBatches(
      opts, [] { session = std::make_unique<Session>(); }, RunCase);
  stress::Report("fuzz_automation",
                 {{"runs", std::to_string(t.runs)},
                  {"crashes", std::to_string(t.crashes)},
                  {"bad answers", std::to_string(t.failures)},
                  {"seconds", std::to_string(t.seconds)},
                  {"lines/s", std::to_string(t.seconds > 0 ? t.runs / t.seconds : 0)}});
  return t.crashes || t.failures ? 1 : 0;
}
