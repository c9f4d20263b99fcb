#pragma once
// The story scene's sky materials, one per look a mission can ask for.
#include <string>

#include "frame/SceneSingleton.h"

class ReferenceManagerStory : public SceneSingleton<ReferenceManagerStory> {
 public:
  std::string skyBoxCityDay = "CityDay";
  std::string skyBoxCityNight = "CityNight";
  std::string skyBoxDesert = "Desert";
};
