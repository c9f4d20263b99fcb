/*
 * Turns catalogue JSON into a checked play order. LoadLevelCatalogue reads the file, counts the
 * levels in each mode's own list, and refuses entries that point outside those lists;
 * ParseLevelCatalogue does the reading step alone. GameLevelCatalogue wraps the load in a value
 * kept for the whole process.
 */
#include "scenes/LevelCatalogue.h"

#include <filesystem>
#include <limits>

#include "engine_api/Content.h"
#include "frame/ModeType.h"
#include "scenes/GameAssets.h"

namespace {

// Gives the place of an entry for error messages, counted from zero: index 2 becomes "levels[2]".
std::string EntryName(std::size_t index) { return "levels[" + std::to_string(index) + "]"; }

// Accepts a mode by name or by number and returns its ModeType value. An unknown name, a number
// outside the modes or another kind of value falls through to the one Fail at the end.
std::int32_t ReadMode(const kw::ContentNode& value) {
  if (value.IsText()) {
    if (auto mode = ModeTypeFromName(value.Text(true))) return static_cast<std::int32_t>(*mode);
  } else if (value.IsWhole()) {
    // Read at full width and checked before the cast, so a huge number is refused instead of
    // wrapping round to a valid mode: 4294967297 would become 1.
    const long long v = value.WholeLong(std::numeric_limits<long long>::min(), std::numeric_limits<long long>::max());
    if (v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max() &&
        IsModeType(static_cast<std::int32_t>(v)))
      return static_cast<std::int32_t>(v);
  }
  // Fail must not return, as there is no mode to give back here.
  value.Fail("MainGame, StoryMode, KerbwatchSS or SpeedScanMode, or 1 to 4, not " + value.Dump());
}

LevelCatalogue ReadLevelCatalogue(const kw::ContentNode& doc) {
  doc.Object();
  LevelCatalogue out;
  out.loadingDelayTime =
      doc.WholeOr("loadingDelayTime", out.loadingDelayTime, 0, std::numeric_limits<std::int32_t>::max());
  for (const kw::ContentNode& entry : doc["levels"].List(1)) {
    entry.Object();
    // Only the lower bound and the int range are checked here; the upper bound depends on the
    // mode's list and is left to CheckLevelNumbers.
    out.levels.push_back(Level{ReadMode(entry["mode"]),
                               entry["LevelNo"].Whole(0, std::numeric_limits<std::int32_t>::max())});
  }
  return out;
}

}  // namespace

LevelCatalogue ParseLevelCatalogue(const std::string& jsonText, const std::string& fileName) {
  return ReadLevelCatalogue(kw::ContentDocument::Parse(jsonText, fileName)->root());
}

namespace {

struct ModeFolder {
  ModeType mode;
  const char* folder;
};
// Serves both for counting the lists and for naming a missing one. A mode without a row here gets
// no count from ReadModeLevelCounts, so its catalogue entries would be refused.
constexpr ModeFolder kModeFolders[] = {
    {ModeType::MainGame, "patrol"},
    {ModeType::StoryMode, "story"},
    {ModeType::KerbwatchSS, "stop_search"},
    {ModeType::SpeedScanMode, "speed_scan"},
};

std::string ModeName(int mode) {
  const std::string_view name = ModeTypeName(mode);
  // A mode number without a name is shown as the number, so the error text still identifies it.
  return name.empty() ? std::to_string(mode) : std::string(name);
}

}  // namespace

void CheckLevelNumbers(const LevelCatalogue& catalogue, const ModeLevelCounts& counts,
                       const std::string& fileName) {
  for (std::size_t i = 0; i < catalogue.levels.size(); ++i) {
    const Level& level = catalogue.levels[i];
    const std::string mode = ModeName(level.modeType);
    auto it = counts.find(level.modeType);
    if (it == counts.end()) {
      // Name the file that is missing, so a content folder copied in part says what it lacks.
      std::string missing;
      for (const ModeFolder& m : kModeFolders)
        if (static_cast<int>(m.mode) == level.modeType)
          missing = std::string(" (") + m.folder + "/levels.json is missing)";
      throw kw::ContentError(fileName, EntryName(i),
                             "a mode with a level list; " + mode + " (LevelNo " + std::to_string(level.LevelNo) +
                                 ") has no level list yet" + missing);
    }
    // LevelNo counts from zero: in a list of 8 levels, 7 is accepted and 8 refused. An empty list
    // refuses every number.
    if (level.LevelNo < 0 || level.LevelNo >= it->second)
      throw kw::ContentError(fileName, EntryName(i) + ".LevelNo",
                             "a level of " + mode + "'s list of " + std::to_string(it->second) + " levels, not " +
                                 std::to_string(level.LevelNo));
  }
}

ModeLevelCounts ReadModeLevelCounts(const std::string& contentDir) {
  ModeLevelCounts counts;
  for (const ModeFolder& m : kModeFolders) {
    const std::string path = contentDir + "/" + m.folder + "/levels.json";
    // Skipping leaves the mode absent rather than at 0, which lets CheckLevelNumbers tell a
    // missing list from an empty one.
    if (!std::filesystem::exists(path)) continue;
    const auto doc = kw::ContentDocument::Load(path);
    const std::size_t size = doc->root().Object()["levels"].List().size();
    counts[static_cast<int>(m.mode)] = static_cast<int>(size);
  }
  return counts;
}

LevelCatalogue LoadLevelCatalogue(const std::string& path) {
  LevelCatalogue catalogue = ReadLevelCatalogue(kw::ContentDocument::Load(path)->root());
  // The mode folders sit beside the catalogue: "assets/catalogue.json" gives "assets", and a bare
  // file name gives the current folder.
  const std::size_t slash = path.find_last_of('/');
  CheckLevelNumbers(catalogue, ReadModeLevelCounts(slash == std::string::npos ? "." : path.substr(0, slash)),
                    path);
  return catalogue;
}

const LevelCatalogue& GameLevelCatalogue() {
  // A local static is initialised once, even with several threads calling; if the load throws, the
  // next call tries again.
  static const LevelCatalogue catalogue = LoadLevelCatalogue(GameAssets::Path("catalogue.json"));
  return catalogue;
}
