#pragma once
// The patrol level contents, read from assets/patrol/levels.json and checked (an error names
// the file, the field and what was expected), and the chase runaway's template.
#include <string>
#include <vector>

#include "engine_api/Math.h"
#include "engine_api/Prefab.h"
#include "patrol/SkyboxRequired.h"
#include "patrol/TotalLanes.h"

struct WorldLevelSettings {
  std::string title;
  SkyboxRequired environment = SkyboxRequired::cityDay;
  float letGo = 0.1f, fine = 0.25f, arrest = 0.34f;
  bool chase = false;
  int offerCar = -1;  // -1: no car offered at the end
  TotalLanes lanes = TotalLanes::Lane_3;
  int maxCars = 5, carPerPrefab = 2;
  float spawnDistance = 120.0f;
  kw::Color fogColor;
  int fogStart = 80, fogEnd = 400;
  bool useFog = true;
};

std::vector<WorldLevelSettings> ParseWorldLevels(const std::string& jsonText, const std::string& source);
std::vector<WorldLevelSettings> LoadWorldLevels(const std::string& path);

// Where the patrol car starts on every level: the middle lane.
inline const kw::Vec3 kWorldPlayerSpawn{-12.5f, 0.0f, 0.0f};

kw::Prefab MakeWorldRunaway();
kw::Prefab MakeWorldLevel(int index, const WorldLevelSettings& settings, const std::vector<kw::Prefab>& trafficCars,
                          const kw::Prefab& runaway);
