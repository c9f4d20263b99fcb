#include "scenes/speed_scan/SpeedScanContent.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine_api/Debug.h"
#include "scenes/GameAssets.h"

namespace {
using nlohmann::json;

[[noreturn]] void Fail(const std::string& source, const std::string& field, const std::string& expected) {
  throw SpeedScanContentError(source + ": " + field + ": expected " + expected);
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw SpeedScanContentError(path + ": cannot be read");
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

const std::pair<const char*, CarType> kTypes[] = {
    {"TrafficCar", CarType::TrafficCar},     {"RewardedCar", CarType::RewardedCar},
    {"IsSmokeCar", CarType::IsSmokeCar},     {"isFireCar", CarType::isFireCar},
    {"isOverSpeeder", CarType::isOverSpeeder}, {"isBackupArrestCar", CarType::isBackupArrestCar},
};
const char* kObjectives[] = {"Tutorial", "SimpleLevel", "isSmokeCar", "isFireCar", "isOverSpeeder",
                             "isBackupArrest"};

SpeedScanCar ParseCar(const json& j, const std::string& source, const std::string& field) {
  if (!j.is_object()) Fail(source, field, "a car object");
  SpeedScanCar car;
  if (!j.contains("model") || !j["model"].is_string() || j["model"].get<std::string>().rfind("car.", 0) != 0)
    Fail(source, field + ".model", "a car model name (\"car.sedan\")");
  car.model = j["model"].get<std::string>();
  const std::string type = j.value("type", std::string("TrafficCar"));
  bool known = false;
  for (auto& [name, value] : kTypes)
    if (type == name) {
      car.type = value;
      known = true;
    }
  if (!known) Fail(source, field + ".type", "a speed-scan car type (TrafficCar, RewardedCar, ...)");
  const json paint = j.value("paint", json::array({0.8, 0.8, 0.8}));
  if (!paint.is_array() || paint.size() != 3) Fail(source, field + ".paint", "three numbers from 0 to 1");
  for (const auto& v : paint)
    if (!v.is_number()) Fail(source, field + ".paint", "three numbers from 0 to 1");
  car.paint = {paint[0].get<float>(), paint[1].get<float>(), paint[2].get<float>(), 1};
  return car;
}
}  // namespace

std::vector<SpeedScanLevel> ParseSpeedScanLevels(const std::string& jsonText, const std::string& source) {
  json root;
  try {
    root = json::parse(jsonText);
  } catch (const json::parse_error& e) {
    throw SpeedScanContentError(source + ": not valid JSON: " + e.what());
  }
  if (!root.is_object() || !root.contains("levels") || !root["levels"].is_array() || root["levels"].empty())
    Fail(source, "levels", "a non-empty list of levels");
  std::vector<SpeedScanLevel> out;
  for (std::size_t i = 0; i < root["levels"].size(); ++i) {
    const json& j = root["levels"][i];
    const std::string at = "levels[" + std::to_string(i) + "]";
    if (!j.is_object()) Fail(source, at, "a level object");
    SpeedScanLevel level;
    level.title = j.value("title", std::string("Speed trap"));
    const json obj = j.value("objective", json());
    int value = -1;
    if (obj.is_string())
      for (int k = 0; k < 6; ++k)
        if (obj.get<std::string>() == kObjectives[k]) value = k;
    if (obj.is_number_integer()) value = obj.get<int>();
    if (!objective::IsKnown(value)) {
      kw::Debug::LogError(source + ": " + at + ".objective: expected one of Tutorial, SimpleLevel, isSmokeCar, "
                          "isFireCar, isOverSpeeder, isBackupArrest; the level plays as SimpleLevel");
      value = 1;
    }
    level.objective = static_cast<LevelObjective>(value);
    level.tutorial = j.value("tutorial", false);
    level.rewardedCarFirst = j.value("rewardedCarFirst", false);
    level.backup = j.value("backup", false);
    if (j.contains("cars")) {
      if (!j["cars"].is_array()) Fail(source, at + ".cars", "a list of cars");
      for (std::size_t c = 0; c < j["cars"].size(); ++c)
        level.cars.push_back(ParseCar(j["cars"][c], source, at + ".cars[" + std::to_string(c) + "]"));
    }
    if (j.contains("special")) level.special = ParseCar(j["special"], source, at + ".special");
    if (level.objective == LevelObjective::isOverSpeeder &&
        (!level.special || level.special->type != CarType::isOverSpeeder))
      Fail(source, at + ".special", "an isOverSpeeder car on an isOverSpeeder level");
    if (level.cars.empty() && level.objective != LevelObjective::isOverSpeeder) {
      kw::Debug::LogError(source + ": " + at + ".cars: expected at least one car; the level gets one sedan");
      level.cars.push_back({"car.sedan", CarType::TrafficCar, {0.7f, 0.7f, 0.75f, 1}});
    }
    out.push_back(std::move(level));
  }
  return out;
}

std::vector<SpeedScanLevel> LoadSpeedScanLevels() {
  const std::string path = GameAssets::Path("speed_scan/levels.json");
  return ParseSpeedScanLevels(ReadFile(path), path);
}

WorldIdentityRecords ParseSpeedScanDrivers(const std::string& jsonText, const std::string& source) {
  WorldIdentityRecords records;
  try {
    records = ParseWorldIdentityRecords(jsonText, source);
  } catch (const std::runtime_error& e) {
    throw SpeedScanContentError(e.what());
  }
  auto atLeast = [&](std::size_t n, std::size_t min, const std::string& field) {
    if (n < min) Fail(source, field, "at least " + std::to_string(min) + " entries, found " + std::to_string(n));
  };
  atLeast(records.carID->_GoodPrompts.size(), 11, "goodPrompts");
  atLeast(records.carID->_FinePrompts.size(), 11, "finePrompts");
  atLeast(records.carID->_BadPrompts.size(), 11, "badPrompts");
  return records;
}

WorldIdentityRecords LoadSpeedScanDrivers() {
  const std::string path = GameAssets::Path("speed_scan/drivers.json");
  return ParseSpeedScanDrivers(ReadFile(path), path);
}
