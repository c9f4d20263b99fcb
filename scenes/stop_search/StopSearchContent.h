#pragma once
// The stop-and-search mode's content, read from assets/stop_search/levels.json: the officer's
// outfits and one entry per level (index = the catalogue's LevelNo) with the car, the driver, the
// plates, the trunk's items and the settings that fix how the level plays and ends. Checked when
// loaded: a bad entry raises kw::ContentError naming the file, the level's field path
// ("levels[2].numberOfTrunkProps") and what was expected.
#include <optional>
#include <string>
#include <vector>

#include "engine_api/Math.h"
#include "stop_search/BombController.h"
#include "stop_search/LevelEnums_SS.h"
#include "stop_search/TrunkPropInteraction_SS.h"

struct FigureLook {
  kw::Color top{0.3f, 0.4f, 0.6f, 1};
  kw::Color legs{0.2f, 0.2f, 0.25f, 1};
  kw::Color skin{0.87f, 0.69f, 0.55f, 1};
  int variant = 0;
};

struct OfficerOutfit {
  std::string name;  // shown on the selection stage
  FigureLook look;
};

struct TrunkItemContent {
  std::string model;  // "prop.bag", "prop.gun", ...
  TrunkPropType type = TrunkPropType::good;
};

struct StopSearchLevelContent {
  std::string title;
  std::string car = "sedan";  // sedan or van
  kw::Color carColor{0.7f, 0.1f, 0.1f, 1};
  std::vector<std::string> plates;
  std::string driverName;
  std::string driverImage;
  FigureLook driverLook;
  LicenseIDAttributes licenseIDAttributes = LicenseIDAttributes::rightID;
  LicenseCharPicAttributes licenseCharPicAttributes = LicenseCharPicAttributes::rightPic;
  SearchSuspect searchSuspect = SearchSuspect::no;
  BombLevel bombLevel = BombLevel::no;
  BombWireOrder bombWireOder = BombWireOrder::pyg;
  bool isTutorialLevel = false, isBombTutorialLevel = false, isShootingLevel = false;
  bool levelCompleteOnRelease = false, isGoodCar = false;
  LevelCompleteCustomizationType levelCompleteCustomizationType = LevelCompleteCustomizationType::none;
  int customizationPoliceLadyNum = 0;
  int numberOfTasks = 1;
  int numberOfTrunkProps = 0;
  int trunkAxis = 0;
  int trunkAngle = 70;
  std::vector<TrunkItemContent> trunkProps;
  float numplateLicSliderLimMin = 0.0f, numplateLicSliderLimMax = 0.2f;
  float faceLicSliderLimMin = 0.45f, faceLicSliderLimMax = 0.55f;
  std::optional<std::string> newUnlockPanel;  // the announcement, when the level has one
  bool isVan() const { return car == "van"; }
};

struct StopSearchContent {
  std::vector<OfficerOutfit> officerVariants;
  std::vector<StopSearchLevelContent> levels;
};

// Parses and checks the JSON text; `fileName` only names the source in errors.
StopSearchContent ParseStopSearchContent(const std::string& jsonText, const std::string& fileName);
// Reads stop_search/levels.json from the game's content folder.
StopSearchContent LoadStopSearchContent();
