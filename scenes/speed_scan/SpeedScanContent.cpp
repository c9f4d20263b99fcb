/*
 * Turns the mode's JSON into checked level records and driver records, either from a given text or
 * from the game's asset files. The parse and load functions share the same readers, so both routes
 * apply the same rules. Level mistakes are handled in two ways: an unknown objective or a missing
 * car list is logged and replaced, while a wrong car or a missing over-speeder stops the read with
 * an error. Driver records are parsed by the patrol's reader first and then held to this mode's
 * own minimum of prompt lines.
 */
#include "scenes/speed_scan/SpeedScanContent.h"

#include "engine_api/Content.h"
#include "engine_api/Debug.h"
#include "scenes/GameAssets.h"

namespace {
using kw::ContentNode;

// The position in this table is the objective's number, which is later cast to LevelObjective, so
// the order must match that enum.
const char* kObjectives[] = {"Tutorial", "SimpleLevel", "isSmokeCar", "isFireCar", "isOverSpeeder",
                             "isBackupArrest"};

SpeedScanCar ReadCar(const ContentNode& j) {
  j.Object();
  SpeedScanCar car;
  car.model = j["model"].Text();
  // Searching backwards from position 0 can match just at the start, so this is a prefix test:
  // "car.sedan" passes and "prop.box" fails.
  if (car.model.rfind("car.", 0) != 0) j["model"].Fail("a car model name (\"car.sedan\"), not " + j["model"].Dump());
  if (j.Has("type"))
    car.type = j["type"].OneOf<CarType>({{"TrafficCar", CarType::TrafficCar},
                                         {"RewardedCar", CarType::RewardedCar},
                                         {"IsSmokeCar", CarType::IsSmokeCar},
                                         {"isFireCar", CarType::isFireCar},
                                         {"isOverSpeeder", CarType::isOverSpeeder},
                                         {"isBackupArrestCar", CarType::isBackupArrestCar}});
  car.paint = j.Has("paint") ? j["paint"].Colour() : kw::Color{0.8f, 0.8f, 0.8f, 1};
  return car;
}

// The objective by name or by its number; anything else is -1 (logged by the caller).
int ObjectiveValue(const ContentNode& obj) {
  if (obj.IsText()) {
    const std::string name = obj.Text(true);
    // The bound must follow the length of kObjectives. Names are compared exactly, so a different
    // letter case is not recognised.
    for (int k = 0; k < 6; ++k)
      if (name == kObjectives[k]) return k;
  }
  if (obj.IsWhole()) {
    try {
      // A number such as 7 makes the range check throw; the handler turns that into -1, so it is
      // treated like an unknown name.
      return obj.Whole(0, 5);
    } catch (const kw::ContentError&) {
      return -1;  // outside the table: the level falls back, it does not stop the scene
    }
  }
  return -1;
}

std::vector<SpeedScanLevel> ReadLevels(const ContentNode& root) {
  std::vector<SpeedScanLevel> out;
  for (const ContentNode& j : root["levels"].List(1)) {
    j.Object();
    SpeedScanLevel level;
    level.title = j.TextOr("title", "Speed trap");
    int value = ObjectiveValue(j["objective"]);
    if (!objective::IsKnown(value)) {
      kw::Debug::LogError(j.file() + ": " + j["objective"].path() + ": expected one of Tutorial, SimpleLevel, "
                          "isSmokeCar, isFireCar, isOverSpeeder, isBackupArrest; the level plays as SimpleLevel");
      // 1 is the place of SimpleLevel in kObjectives. The replacement comes before the checks
      // below, so a level with a bad objective is judged by the rules of a simple one.
      value = 1;
    }
    level.objective = static_cast<LevelObjective>(value);
    level.tutorial = j.FlagOr("tutorial", false);
    level.rewardedCarFirst = j.FlagOr("rewardedCarFirst", false);
    level.backup = j.FlagOr("backup", false);
    if (j.Has("cars"))
      for (const ContentNode& c : j["cars"].List()) level.cars.push_back(ReadCar(c));
    if (j.Has("special")) level.special = ReadCar(j["special"]);
    // This one cannot be patched with a default: the special car is the level's target. A special
    // of another type fails as well as an absent one.
    if (level.objective == LevelObjective::isOverSpeeder &&
        (!level.special || level.special->type != CarType::isOverSpeeder))
      j["special"].Fail("an isOverSpeeder car on an isOverSpeeder level");
    // An absent "cars" field and an empty list end up here alike. Over-speeder levels are exempt,
    // as their special car can be the whole traffic.
    if (level.cars.empty() && level.objective != LevelObjective::isOverSpeeder) {
      kw::Debug::LogError(j.file() + ": " + j["cars"].path() + ": expected at least one car; the level gets one sedan");
      level.cars.push_back({"car.sedan", CarType::TrafficCar, {0.7f, 0.7f, 0.75f, 1}});
    }
    out.push_back(std::move(level));
  }
  return out;
}

WorldIdentityRecords CheckDrivers(WorldIdentityRecords records, const std::string& file) {
  // With 8 lines where 11 are needed, the error names the field and reads "at least 11 entries,
  // found 8".
  auto atLeast = [&](std::size_t n, std::size_t min, const std::string& field) {
    if (n < min)
      throw kw::ContentError(file, field, "at least " + std::to_string(min) + " entries, found " + std::to_string(n));
  };
  atLeast(records.carID->_GoodPrompts.size(), 11, "goodPrompts");
  atLeast(records.carID->_FinePrompts.size(), 11, "finePrompts");
  atLeast(records.carID->_BadPrompts.size(), 11, "badPrompts");
  return records;
}
}  // namespace

std::vector<SpeedScanLevel> ParseSpeedScanLevels(const std::string& jsonText, const std::string& source) {
  // The document is a temporary that lives until the end of this statement, long enough for the
  // reader to copy what it needs into the returned records.
  return ReadLevels(kw::ContentDocument::Parse(jsonText, source)->root());
}

std::vector<SpeedScanLevel> LoadSpeedScanLevels() {
  return ReadLevels(kw::ContentDocument::Load(GameAssets::Path("speed_scan/levels.json"))->root());
}

WorldIdentityRecords ParseSpeedScanDrivers(const std::string& jsonText, const std::string& source) {
  return CheckDrivers(ParseWorldIdentityRecords(jsonText, source), source);
}

WorldIdentityRecords LoadSpeedScanDrivers() {
  // The same path serves for reading and for the error text, so a failed count names the file that
  // was loaded.
  const std::string path = GameAssets::Path("speed_scan/drivers.json");
  return CheckDrivers(LoadWorldIdentityRecords(path), path);
}
