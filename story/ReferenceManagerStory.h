#pragma once
// The story scene's sky materials, one per look a mission can ask for: each names the sky and
// carries the colours of its gradient, from the zenith down to the horizon.
#include <string>

#include "engine_api/Math.h"
#include "frame/SceneSingleton.h"

struct SkyMaterial {
  std::string name;
  kw::Color top;
  kw::Color bottom;
};

class ReferenceManagerStory : public SceneSingleton<ReferenceManagerStory> {
 public:
  SkyMaterial skyBoxCityDay{"CityDay", {0.33f, 0.56f, 0.88f, 1}, {0.82f, 0.88f, 0.94f, 1}};
  SkyMaterial skyBoxCityNight{"CityNight", {0.02f, 0.03f, 0.09f, 1}, {0.12f, 0.13f, 0.26f, 1}};
  SkyMaterial skyBoxDesert{"Desert", {0.36f, 0.6f, 0.9f, 1}, {0.98f, 0.86f, 0.66f, 1}};
};
