#include "scenes/LevelCatalogue.h"

#include <fstream>
#include <limits>
#include <optional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "frame/ModeType.h"
#include "scenes/GameAssets.h"

using nlohmann::json;

namespace {

[[noreturn]] void Fail(const std::string& file, const std::string& where, const std::string& what) {
  throw LevelCatalogueError(file + ": " + where + ": " + what);
}

std::string EntryName(std::size_t index) { return "levels[" + std::to_string(index) + "]"; }

std::int32_t ReadMode(const json& value, const std::string& file, const std::string& where) {
  if (value.is_string()) {
    if (auto mode = ModeTypeFromName(value.get<std::string>()))
      return static_cast<std::int32_t>(*mode);
  } else if (value.is_number_integer()) {
    const auto v = value.get<long long>();
    if (v >= std::numeric_limits<std::int32_t>::min() &&
        v <= std::numeric_limits<std::int32_t>::max() && IsModeType(static_cast<std::int32_t>(v)))
      return static_cast<std::int32_t>(v);
  }
  Fail(file, where,
       "unknown mode " + value.dump() +
           " (expected MainGame, StoryMode, KerbwatchSS or SpeedScanMode, or 1 to 4)");
}

std::int32_t ReadLevelNo(const json& value, const std::string& file, const std::string& where) {
  if (!value.is_number_integer()) Fail(file, where, "LevelNo " + value.dump() + " is not a whole number");
  const auto v = value.get<long long>();
  if (v < 0) Fail(file, where, "LevelNo " + std::to_string(v) + " is negative");
  if (v > std::numeric_limits<std::int32_t>::max()) Fail(file, where, "LevelNo is too large");
  return static_cast<std::int32_t>(v);
}

}  // namespace

LevelCatalogue ParseLevelCatalogue(const std::string& jsonText, const std::string& fileName) {
  json doc;
  try {
    doc = json::parse(jsonText);
  } catch (const json::parse_error& e) {
    throw LevelCatalogueError(fileName + ": not valid JSON: " + e.what());
  }
  if (!doc.is_object()) Fail(fileName, "top level", "expected an object with \"levels\"");

  LevelCatalogue out;
  if (auto it = doc.find("loadingDelayTime"); it != doc.end()) {
    if (!it->is_number_integer() || it->get<long long>() < 0 ||
        it->get<long long>() > std::numeric_limits<std::int32_t>::max())
      Fail(fileName, "loadingDelayTime", "expected milliseconds, a whole number from 0");
    out.loadingDelayTime = it->get<int>();
  }

  auto levels = doc.find("levels");
  if (levels == doc.end() || !levels->is_array()) Fail(fileName, "levels", "expected a list of levels");
  if (levels->empty()) Fail(fileName, "levels", "the catalogue is empty; it needs at least one level");

  for (std::size_t i = 0; i < levels->size(); ++i) {
    const json& entry = (*levels)[i];
    const std::string where = EntryName(i);
    if (!entry.is_object()) Fail(fileName, where, "expected an object with \"mode\" and \"LevelNo\"");
    auto mode = entry.find("mode");
    if (mode == entry.end()) Fail(fileName, where, "missing \"mode\"");
    auto levelNo = entry.find("LevelNo");
    if (levelNo == entry.end()) Fail(fileName, where, "missing \"LevelNo\"");
    out.levels.push_back(
        Level{ReadMode(*mode, fileName, where), ReadLevelNo(*levelNo, fileName, where)});
  }
  return out;
}

namespace {

struct ModeFolder {
  ModeType mode;
  const char* folder;
};
constexpr ModeFolder kModeFolders[] = {
    {ModeType::MainGame, "patrol"},
    {ModeType::StoryMode, "story"},
    {ModeType::KerbwatchSS, "stop_search"},
    {ModeType::SpeedScanMode, "speed_scan"},
};

std::optional<std::string> ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string ModeName(int mode) {
  const std::string_view name = ModeTypeName(mode);
  return name.empty() ? std::to_string(mode) : std::string(name);
}

}  // namespace

void CheckLevelNumbers(const LevelCatalogue& catalogue, const ModeLevelCounts& counts,
                       const std::string& fileName) {
  for (std::size_t i = 0; i < catalogue.levels.size(); ++i) {
    const Level& level = catalogue.levels[i];
    const std::string mode = ModeName(level.modeType);
    auto it = counts.find(level.modeType);
    if (it == counts.end())
      Fail(fileName, EntryName(i),
           mode + " LevelNo " + std::to_string(level.LevelNo) + ": the mode has no level list yet");
    if (level.LevelNo < 0 || level.LevelNo >= it->second)
      Fail(fileName, EntryName(i),
           mode + " LevelNo " + std::to_string(level.LevelNo) + " is not in the mode's list of " +
               std::to_string(it->second) + " levels");
  }
}

ModeLevelCounts ReadModeLevelCounts(const std::string& contentDir) {
  ModeLevelCounts counts;
  for (const ModeFolder& m : kModeFolders) {
    const std::string path = contentDir + "/" + m.folder + "/levels.json";
    const std::optional<std::string> text = ReadText(path);
    if (!text) continue;
    json doc = json::parse(*text, nullptr, false);
    if (doc.is_discarded()) throw LevelCatalogueError(path + ": not valid JSON");
    auto levels = doc.is_object() ? doc.find("levels") : doc.end();
    if (!doc.is_object() || levels == doc.end() || !levels->is_array())
      throw LevelCatalogueError(path + ": levels: expected a list of levels");
    counts[static_cast<int>(m.mode)] = static_cast<int>(levels->size());
  }
  return counts;
}

LevelCatalogue LoadLevelCatalogue(const std::string& path) {
  const std::optional<std::string> text = ReadText(path);
  if (!text) throw LevelCatalogueError(path + ": cannot be read");
  LevelCatalogue catalogue = ParseLevelCatalogue(*text, path);
  const std::size_t slash = path.find_last_of('/');
  CheckLevelNumbers(catalogue, ReadModeLevelCounts(slash == std::string::npos ? "." : path.substr(0, slash)),
                    path);
  return catalogue;
}

const LevelCatalogue& GameLevelCatalogue() {
  static const LevelCatalogue catalogue = LoadLevelCatalogue(GameAssets::Path("catalogue.json"));
  return catalogue;
}
