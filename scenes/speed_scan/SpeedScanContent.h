#pragma once
// The speed-scan mode's content: its levels (assets/speed_scan/levels.json, one entry per LevelNo)
// and its driver records (assets/speed_scan/drivers.json). Both are checked when read: a bad
// value raises kw::ContentError naming the file, the field path ("levels[4].special") and what
// was expected.
#include <optional>
#include <string>
#include <vector>

#include "engine_api/Math.h"
#include "patrol/CarType.h"
#include "scenes/patrol/WorldIdentityRecords.h"
#include "speed_scan/LevelObjective.h"

struct SpeedScanCar {
  std::string model;  // a car model of the library ("car.sedan")
  CarType type = CarType::TrafficCar;
  kw::Color paint;
};

struct SpeedScanLevel {
  std::string title;
  LevelObjective objective = LevelObjective::SimpleLevel;
  bool tutorial = false;
  bool rewardedCarFirst = false;         // the first rewarded car drawn goes to the mid lane
  std::vector<SpeedScanCar> cars;        // the pool, released in turn
  std::optional<SpeedScanCar> special;   // the extra car of the third pass, or the over-speeder
  bool backup = false;                   // police backup trails the over-speeder
};

// A bad objective value or an empty car list is not fatal: it is logged with the level and the
// field, and the level falls back to a plain one (a simple objective, one ordinary car).
std::vector<SpeedScanLevel> ParseSpeedScanLevels(const std::string& jsonText, const std::string& source);
std::vector<SpeedScanLevel> LoadSpeedScanLevels();
// The records must hold at least 11 drivers and 11 prompt lines per speed class (the record draws
// indices 0-10) and non-empty verdict lines (the drivers and verdict lines as the patrol records
// check them).
WorldIdentityRecords ParseSpeedScanDrivers(const std::string& jsonText, const std::string& source);
WorldIdentityRecords LoadSpeedScanDrivers();
