#pragma once
// The three patrol environments and the endless road: two road patches per environment that
// leapfrog each other whenever the patrol car passes a "NewPatch" marker.
#include <string>
#include <vector>

#include "engine_api/GameObject.h"
#include "engine_api/Object.h"
#include "frame/SceneSingleton.h"

class EnvironmentManager : public SceneSingleton<EnvironmentManager> {
 public:
  std::vector<kw::Ref<kw::GameObject>> CityDayPatches, CityNightPatches, DesertDayPatches;
  std::string skyBoxCityDay = "CityDay", skyBoxCityNight = "CityNight", skyBoxDesert = "Desert";
  // The sky (zenith and horizon) and the ambient light of each environment, for the renderer.
  // Night is dark blue with a dim ambient, so the street lamps' pools and the head and siren
  // lights are what lights the road.
  struct Sky {
    kw::Color top, bottom, ambient;
  };
  Sky cityDaySky{{0.35f, 0.55f, 0.85f, 1}, {0.8f, 0.85f, 0.9f, 1}, {0.4f, 0.4f, 0.45f, 1}};
  Sky cityNightSky{{0.01f, 0.02f, 0.07f, 1}, {0.05f, 0.07f, 0.16f, 1}, {0.17f, 0.19f, 0.28f, 1}};
  Sky desertSky{{0.35f, 0.55f, 0.85f, 1}, {0.8f, 0.85f, 0.9f, 1}, {0.4f, 0.4f, 0.45f, 1}};
  kw::Ref<kw::GameObject> CityFarView, DesertFarView;
  kw::Ref<kw::GameObject> cityDayEnv, cityNightEnv, desertDayEnv;

  kw::Ref<kw::GameObject> _PatchA, _PatchB, _PatchToChange;
  float _ZPos = 0.0f;
  float zDis = 0.0f;
  bool isPatchShifted = false;

  void changeEnv(int type);
  void ShiftPatch();
  void PatchShifted();
};
