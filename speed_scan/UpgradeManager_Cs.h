#pragma once
// The garage of the speed-scan scene. It owns the same cars and sirens as the patrol garage (the
// keys "Car" + N, "Light" + N, "PlayerIndex" and "PlayerSirenIndex" are shared, so a car bought in
// one is owned in the other), makes one copy of every patrol car, stands the chosen one at the
// roadside spot and hands it to the mode's controllers. Two extra buttons offer a car for a
// rewarded ad; the rewards of codes 9 and 10 come back here.
#include <string>
#include <vector>

#include "engine_api/GameObject.h"
#include "engine_api/Object.h"
#include "engine_api/Prefab.h"
#include "engine_api/UI.h"
#include "engine_api/World.h"
#include "frame/SceneSingleton.h"
#include "patrol_hud/GarageRules.h"

class CarSelectBttn;

class UpgradeManager_Cs : public SceneSingleton<UpgradeManager_Cs> {
 public:
  std::vector<kw::Prefab> _PlayerCars;
  std::vector<kw::Ref<kw::GameObject>> _Players;
  kw::Ref<kw::GameObject> _PlayerRef;
  int Index = 0;
  kw::Ref<kw::GameObject> _playerPos;
  std::vector<kw::Ref<CarSelectBttn>> carSelectionButton;
  std::vector<kw::Ref<CarSelectBttn>> lightSelectionButton;
  kw::Ref<kw::Image> carSelBttn, sirenSelBttn;
  kw::Ref<kw::Image> carIcon, sirenIcon;
  std::string unselectedBGButton, selectedBGButton;
  std::string unselectedCarIcon, selectedCarIcon;
  std::string unselectedSirenIcon, selectedSirenIcon;
  kw::Ref<kw::GameObject> carSelectionGO, sirenSelectionGO;
  std::string buttonSelectedBg, buttonUnSelectedBG;

  // The last locked speed-scan garage button pressed, kept for the whole run and separate from
  // the patrol garage's.
  static int& pressedCarBttnIndex() { return Statics().pressedCarBttnIndex; }
  static int& pressedLightBttnIndex() { return Statics().pressedLightBttnIndex; }
  static int& price() { return Statics().price; }

  void OnEnable() override;
  void Start() override;

  void ChangeCar(int x);
  void ChangeLight(int lightNum);
  bool CheckPricing(int x, int price);
  bool CheckLightPrice(int x, int price);
  void AdCarUnlock(int x);
  void SecondAdCarUnlock();
  void OnCarSelectionClicked();
  void OnSirenSelectionClicked();
  void SetReferences();
  void LerpToUpgradeView();
  void LerptoStartView();
  static int GetPlayerIndex();
  void SetSpeedSame();
  void SetSpeedBack();
  void UnlockAllCarsForTesting();

 private:
  static GarageStatics<UpgradeManager_Cs>& Statics() { return kw::World::Current().Statics<GarageStatics<UpgradeManager_Cs>>(); }
  void SwitchTo(int x);
  void ShowSiren(int lightNum);
  int SirenCountOfCurrentCar() const;
};
