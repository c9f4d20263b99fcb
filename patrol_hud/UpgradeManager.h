#pragma once
// The garage of the patrol scene: one copy of every patrol car made at scene start, the chosen
// one placed at the spawn point and handed to every controller that drives, follows or aims from
// it; cars and sirens bought or switched from the garage buttons; and the car offered at the end
// of the first two levels.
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
class PlayerMovement;
class RaycastMain;

class UpgradeManager : public SceneSingleton<UpgradeManager> {
 public:
  kw::Ref<kw::GameObject> _RaycastMain;
  kw::Ref<RaycastMain> _RaycastComponent;
  std::vector<kw::Prefab> _PlayerCars;
  std::vector<kw::Ref<CarSelectBttn>> carSelectionButton;
  std::vector<kw::Ref<CarSelectBttn>> lightSelectionButton;
  kw::Ref<kw::Image> carSelBttn, sirenSelBttn;
  kw::Ref<kw::Image> carIcon, sirenIcon;
  std::string unselectedBGButton, selectedBGButton;
  std::string unselectedCarIcon, selectedCarIcon;
  std::string unselectedSirenIcon, selectedSirenIcon;
  std::string buttonSelectedBg, buttonUnSelectedBG;
  kw::Ref<kw::GameObject> carSelectionGO, sirenSelectionGO;
  kw::Ref<kw::GameObject> carUnlockPanelLevelComplete;
  kw::Ref<kw::GameObject> claimBttn, noThanksBttn;
  kw::Ref<kw::GameObject> fireworks;
  std::vector<kw::Ref<kw::GameObject>> unlockPanelCars;

  // Runtime state.
  std::vector<kw::Ref<kw::GameObject>> _Players;
  kw::Ref<kw::GameObject> _PlayerRef;
  int Index = 0;
  kw::Ref<kw::GameObject> _playerPos;
  kw::Ref<PlayerMovement> _playerMovement;

  // The last locked garage button pressed, kept for the whole run.
  static int& pressedCarBttnIndex() { return Statics().pressedCarBttnIndex; }
  static int& pressedLightBttnIndex() { return Statics().pressedLightBttnIndex; }
  static int& price() { return Statics().price; }

  void OnEnable() override;
  void Start() override;

  void ChangeCar(int x);
  void ChangeLight(int lightNum);
  bool CheckPricing(int x, int price);
  bool CheckLightPrice(int x, int price);
  void OnCarSelectionClicked();
  void OnSirenSelectionClicked();
  void SetReferences();
  void SetReferenceUpgrade();
  void SetSpeedSame();
  void SetSpeedBack();
  void ShowCarUnlockPanel();
  void OnLevelCompleteCarUnlockClaimClicked(int x);
  void OnLevelCompleteCarUnlockNoThanksClicked();
  static int GetPlayerIndex();
  void UnlockAllCarsForTesting();

 private:
  static GarageStatics<UpgradeManager>& Statics() { return kw::World::Current().Statics<GarageStatics<UpgradeManager>>(); }
  void PointAt(bool garageView);
  void SetTyres(const kw::Ref<kw::GameObject>& car, bool on);
  int SirenCountOfCurrentCar() const;
  kw::Task ClaimSequence(int x);
};
