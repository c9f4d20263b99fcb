#pragma once
// The three patrol environments and the endless road: two road patches per environment that
// leapfrog each other whenever the patrol car passes a "NewPatch" marker.
#include <vector>

#include "engine_api/GameObject.h"
#include "engine_api/Object.h"
#include "frame/SceneSingleton.h"

class EnvironmentManager : public SceneSingleton<EnvironmentManager> {
 public:
  std::vector<kw::Ref<kw::GameObject>> CityDayPatches, CityNightPatches, DesertDayPatches;
  std::string skyBoxCityDay = "CityDay", skyBoxCityNight = "CityNight", skyBoxDesert = "Desert";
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
