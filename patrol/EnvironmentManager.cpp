/*
 * Switches on one environment and keeps its road going by moving two patches ahead in turn.
 * changeEnv has to come first, since it picks the pair of patches and their spacing zDis;
 * ShiftPatch then places one patch, advances _ZPos and swaps which patch is next.
 */
#include "patrol/EnvironmentManager.h"

#include "engine_api/Coroutine.h"
#include "engine_api/Debug.h"
#include "engine_api/RefHelpers.h"
#include "engine_api/Transform.h"
#include "patrol/SkyboxRequired.h"

// Switches the chosen environment on but no other one off. An unknown type changes nothing.
void EnvironmentManager::changeEnv(int type) {
  const std::vector<kw::Ref<kw::GameObject>>* patches = nullptr;
  switch (static_cast<SkyboxRequired>(type)) {
    case SkyboxRequired::desert:
      kw::SetActive(desertDayEnv, true);
      patches = &DesertDayPatches;
      kw::SetActive(DesertFarView, true);
      zDis = 359.68f;
      break;
    case SkyboxRequired::cityNight:
      kw::SetActive(cityNightEnv, true);
      patches = &CityNightPatches;
      kw::SetActive(CityFarView, true);
      zDis = 378.6482f;
      break;
    case SkyboxRequired::cityDay:
      kw::SetActive(cityDayEnv, true);
      patches = &CityDayPatches;
      kw::SetActive(CityFarView, true);
      zDis = 378.6482f;
      break;
    default:
      return;
  }
  if (patches->size() < 2) {
    kw::Debug::LogError("EnvironmentManager: an environment needs two road patches, found " +
                        std::to_string(patches->size()));
    return;
  }
  _PatchA = (*patches)[0];
  _PatchB = (*patches)[1];
  _PatchToChange = _PatchB;
}

// With _ZPos starting at 0 in the desert, patch B goes to 0, A to 359.68 and B again to 719.36.
// Calls during the lock, or before a patch is chosen, do nothing.
void EnvironmentManager::ShiftPatch() {
  if (isPatchShifted) return;
  auto* patch = _PatchToChange.Get();
  if (!patch) return;
  patch->transform().SetPosition(kw::Vec3(0, 0, _ZPos));
  _ZPos += zDis;
  _PatchToChange = (_PatchToChange == _PatchB) ? _PatchA : _PatchB;
  kw::Debug::Log("PatchShifted");
  PatchShifted();
}

void EnvironmentManager::PatchShifted() {
  // One marker must not move two patches: lock for 3 seconds of game time.
  isPatchShifted = true;
  StartCoroutine("PatchShifted", [](EnvironmentManager* self) -> kw::Coroutine {
    co_await kw::WaitForSeconds{3.0f};
    self->isPatchShifted = false;
  }(this));
}
