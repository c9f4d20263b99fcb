// Mutation runner for the content loaders: the game's own content files (the level catalogue, the
// HUD content, the patrol levels and identities, the story levels, the stop-and-search and
// speed-scan levels, the speed-scan drivers, the modes' sound recipes) with one value swapped for a
// hostile one (numbers at and past the 32-bit limits, wrong types, deep nesting, missing keys) or
// with bytes broken. Each must load, or be refused with an error that names the file, and, when
// the text is still valid JSON, the field too (not the JSON library's own message). A crash or
// undefined behaviour (under the sanitizers) is counted by the batch runner.
//
//   fuzz_content --seconds 600      a long run (CI runs it for a few seconds)
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "scenes/GameAssets.h"
#include "scenes/LevelCatalogue.h"
#include "scenes/hud/HudContent.h"
#include "scenes/patrol/WorldIdentityRecords.h"
#include "engine_api/Audio.h"
#include "engine_api/World.h"
#include "scenes/patrol/WorldLevels.h"
#include "scenes/speed_scan/SpeedScanContent.h"
#include "scenes/stop_search/StopSearchContent.h"
#include "scenes/story/StoryContent.h"
#include "stress/RunnerKit.h"

using nlohmann::json;

namespace {

// Sound recipes are synthesised into the clips of a world, one kept per batch process.
void LoadSounds(const std::string& text, const std::string& name) {
  static kw::World world;
  world.MakeCurrent();
  kw::AudioClips::LoadRecipes(text, name);
}

struct Content {
  const char* file;  // under the assets folder
  std::function<void(const std::string& text, const std::string& name)> load;
  std::string text = {};
  json tree = {};
};

std::vector<Content> contents = {
    {"catalogue.json", [](auto& t, auto& n) { ParseLevelCatalogue(t, n); }},
    {"hud/hud.json", [](auto& t, auto& n) { ParseHudContent(t, n); }},
    {"patrol/levels.json", [](auto& t, auto& n) { ParseWorldLevels(t, n); }},
    {"patrol/identities.json", [](auto& t, auto& n) { ParseWorldIdentityRecords(t, n); }},
    {"story/levels.json", [](auto& t, auto& n) { ParseStoryContent(t, n); }},
    {"stop_search/levels.json", [](auto& t, auto& n) { ParseStopSearchContent(t, n); }},
    {"speed_scan/levels.json", [](auto& t, auto& n) { ParseSpeedScanLevels(t, n); }},
    {"speed_scan/drivers.json", [](auto& t, auto& n) { ParseSpeedScanDrivers(t, n); }},
    {"stop_search/sounds.json", [](auto& t, auto& n) { LoadSounds(t, n); }},
    {"speed_scan/sounds.json", [](auto& t, auto& n) { LoadSounds(t, n); }},
};

// Stands for a number past a double's range, which a JSON tree cannot hold: written into the text
// in its place after the tree is dumped.
const std::string kHuge = "\"@huge number@\"";

json Hostile(std::mt19937_64& rng) {
  switch (rng() % 17) {
    case 16: return "@huge number@";
    case 0: return 2147483647;
    case 1: return -2147483647 - 1;
    case 2: return 2147483648LL;
    case 3: return 18446744073709551615ull;
    case 4: return -1;
    case 5: return 0;
    case 6: return 1e300;
    case 7: return -0.5;
    case 8: return 3.5e38;
    case 9: return "";
    case 10: return std::string(100000, 'x');
    case 11: return nullptr;
    case 12: return json::array();
    case 13: return json::object();
    case 14: return true;
    default: {
      json deep = 1;
      for (int i = 0; i < 200; ++i) deep = json::array({deep});
      return deep;
    }
  }
}

// Every value of the tree, by pointer, parents before children.
std::vector<json::json_pointer> Places(const json& root) {
  std::vector<json::json_pointer> out;
  std::vector<std::pair<json::json_pointer, const json*>> todo{{json::json_pointer(), &root}};
  while (!todo.empty()) {
    auto [at, v] = todo.back();
    todo.pop_back();
    out.push_back(at);
    if (v->is_object())
      for (auto it = v->begin(); it != v->end(); ++it) todo.push_back({at / it.key(), &*it});
    else if (v->is_array())
      for (std::size_t i = 0; i < v->size(); ++i) todo.push_back({at / i, &(*v)[i]});
  }
  return out;
}

std::vector<std::vector<json::json_pointer>> places;

bool RunCase(std::uint64_t seed, std::uint64_t index) {
  auto rng = stress::CaseRandom(seed, index);
  const std::size_t which = rng() % contents.size();
  const Content& c = contents[which];
  const std::string name = std::string("assets/") + c.file;
  std::string text;
  bool validJson = true;
  if (rng() % 5) {
    json tree = c.tree;
    const int swaps = 1 + static_cast<int>(rng() % 2);
    for (int s = 0; s < swaps; ++s) {
      const auto& at = places[which][rng() % places[which].size()];
      if (!tree.contains(at)) continue;
      if (!at.empty() && rng() % 6 == 0) {
        json& parent = tree[at.parent_pointer()];
        if (parent.is_object()) parent.erase(at.back());
        else if (parent.is_array() && !parent.empty()) parent.erase(parent.size() - 1);
      } else {
        tree[at] = Hostile(rng);
      }
    }
    text = tree.dump();
    for (std::size_t at; (at = text.find(kHuge)) != std::string::npos;) {
      text.replace(at, kHuge.size(), "1e999");
      validJson = false;
    }
  } else {
    text = c.text;
    const int flips = 1 + static_cast<int>(rng() % 4);
    for (int f = 0; f < flips && !text.empty(); ++f) {
      const std::size_t pos = rng() % text.size();
      switch (rng() % 3) {
        case 0: text[pos] = static_cast<char>(rng() % 256); break;
        case 1: text.erase(pos, 1 + rng() % 8); break;
        default: text.insert(pos, 1, "{}[]\",:-9e"[rng() % 10]);
      }
    }
    validJson = json::accept(text);
  }
  try {
    c.load(text, name);
    return true;
  } catch (const std::exception& e) {
    const std::string why = e.what();
    const bool namesFile = why.rfind(name, 0) == 0;
    const bool libraryText = why.find("[json.exception.") != std::string::npos;
    if (namesFile && !(validJson && libraryText)) return true;
    std::cout << "case " << index << " (" << c.file << "): "
              << (namesFile ? "the error does not name the field" : "the error does not name the file")
              << ": " << why.substr(0, 300) << "\n";
    return false;
  }
}

}  // namespace

int main(int argc, char** argv) {
  const auto o = stress::ParseRunnerOptions(
      argc, argv, "fuzz_content [--seconds S] [--runs N] [--first I] [--seed S]");
  for (auto& c : contents) {
    std::ifstream in(GameAssets::Path(c.file), std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    c.text = s.str();
    c.tree = json::parse(c.text);
    places.push_back(Places(c.tree));
  }
  const auto t = stress::RunInBatches(
      o, [] {}, [&](std::uint64_t i) { return RunCase(o.seed, i); });
  stress::Report("fuzz_content", {{"runs", std::to_string(t.runs)},
                                  {"crashes", std::to_string(t.crashes)},
                                  {"unnamed errors", std::to_string(t.failures)},
                                  {"seconds", std::to_string(t.seconds)}});
  return t.crashes || t.failures ? 1 : 0;
}
