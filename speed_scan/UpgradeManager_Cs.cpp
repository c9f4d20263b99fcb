/*
 * Keeps a copy of every patrol car in the scene with one active, so changing cars means switching
 * copies on and off. GarageRules decides whether a chosen car or siren may be used; SwitchTo or
 * ShowSiren then carries the choice out. _PlayerRef is the car in use, and SetReferences passes it
 * to the game, action, camera and player controllers. Whoever changes _PlayerRef must call
 * SetReferences afterwards, or those controllers go on working with the previous car.
 */
#include "speed_scan/UpgradeManager_Cs.h"

#include <string>

#include "engine_api/Debug.h"
#include "engine_api/PlayerPrefs.h"
#include "frame/PrefsManager.h"
#include "frame/StaticVariables.h"
#include "patrol/LightComponents.h"
#include "patrol/PlayerComponents.h"
#include "patrol/TrafficSpawner.h"
#include "patrol_hud/CarSelectBttn.h"
#include "patrol_hud/GarageRules.h"
#include "services/IapPanel.h"
#include "services/RewardCode.h"
#include "speed_scan/ActionManager_Cs.h"
#include "speed_scan/CameraFollow_CS.h"
#include "speed_scan/GameManager_Cs.h"
#include "speed_scan/PlayerController_CS.h"

namespace {
// Gives null both for a missing car and for one without the component, so callers need a single
// check.
PlayerComponents* PartsOf(const kw::Ref<kw::GameObject>& car) {
  return car ? car->GetComponentInChildren<PlayerComponents>(true) : nullptr;
}
bool Owned(int car) { return kw::PlayerPrefs::GetInt(PrefsManager::IndexedKey("Car", car)) == 1; }
void RequestReward(RewardCode code) {
  if (IapPanel* panel = IapPanel::Instance()) panel->ShowRewardedAd(code);
}
}  // namespace

void UpgradeManager_Cs::OnEnable() { _Players.clear(); }

void UpgradeManager_Cs::Start() {
  const kw::Vec3 at = _playerPos ? _playerPos->transform().position() : kw::Vec3(0.0f);
  const kw::Quat rot = _playerPos ? _playerPos->transform().rotation() : kw::Quat(1, 0, 0, 0);
  for (const kw::Prefab& car : _PlayerCars) {
    kw::GameObject* copy = world().Instantiate(car, at, rot);
    copy->SetActive(false);
    copy->transform().SetPositionAndRotation(at, rot);
    // Copies keep the order of _PlayerCars, so a car number means the same car in both lists and
    // in the saved "Car" keys.
    _Players.emplace_back(copy);
  }
  // Leaves before the stored number is used, since an empty list has no valid index.
  if (_Players.empty()) {
    kw::Debug::LogError("The speed-scan garage has no patrol cars");
    return;
  }
  // The next lines index without a check, so StoredCar must return a number from 0 to the count
  // less one.
  Index = GarageRules::StoredCar(static_cast<int>(_Players.size()));
  _Players[Index]->SetActive(true);
  _PlayerRef = _Players[Index];
  SetReferences();
  // Comes after _PlayerRef is set, because the siren count is read from the car in use.
  ChangeLight(GarageRules::StoredSiren(SirenCountOfCurrentCar()));
  OnCarSelectionClicked();
}

int UpgradeManager_Cs::SirenCountOfCurrentCar() const {
  PlayerComponents* parts = PartsOf(_PlayerRef);
  return parts ? static_cast<int>(parts->mySirens.size()) : 0;
}

int UpgradeManager_Cs::GetPlayerIndex() { return GameManager_Cs::GetPlayerIndex(); }

void UpgradeManager_Cs::SetReferences() {
  kw::GameObject* car = _PlayerRef.Get();
  if (!car) return;
  if (GameManager_Cs* mode = GameManager_Cs::Instance()) mode->_Player = _PlayerRef;
  if (ActionManager_Cs* actions = ActionManager_Cs::Instance()) actions->_Player = _PlayerRef;
  if (CameraFollow_CS* cam = CameraFollow_CS::Instance()) cam->_Player = _PlayerRef;
  // The scanner rides on the car in use: its body, its wheels and its shown siren's flash.
  if (PlayerController_CS* pc = PlayerController_CS::Instance()) {
    pc->_Rb = car->GetComponent<kw::Rigidbody>();
    // Emptied first, or the wheels of the previous car would stay in the list beside the new ones.
    pc->_CarTyres.clear();
    if (PlayerComponents* parts = PartsOf(_PlayerRef))
      for (auto& tyre : parts->rightSideTyres) pc->_CarTyres.push_back(tyre);
    // It is the raycast's parent that moves, so whatever else hangs under that parent goes to the
    // new car too.
    if (pc->_MainRaycast && pc->_MainRaycast->transform().parent())
      pc->_MainRaycast->transform().parent()->SetParent(&car->transform(), false);
  }
  ShowSiren(kw::PlayerPrefs::GetInt(StaticVariables::playerSirenIndex));
}

bool UpgradeManager_Cs::CheckPricing(int x, int cost) { return GarageRules::CheckCarPrice(x, cost); }
bool UpgradeManager_Cs::CheckLightPrice(int x, int cost) { return GarageRules::CheckLightPrice(x, cost); }

// Expects x to be a valid index: AdCarUnlock checks it, and ChangeCar relies on ChooseCar. The new
// car takes over the old one's position, read before the switch; the roadside spot serves only
// when there is no old car. Rotation is not carried over.
void UpgradeManager_Cs::SwitchTo(int x) {
  kw::Vec3 at = _playerPos ? _playerPos->transform().position() : kw::Vec3(0.0f);
  if (Index >= 0 && Index < static_cast<int>(_Players.size()) && _Players[Index]) {
    at = _Players[Index]->transform().position();
    _Players[Index]->SetActive(false);
  }
  Index = x;
  _Players[x]->SetActive(true);
  _Players[x]->transform().SetPosition(at);
  _PlayerRef = _Players[x];
  SetReferences();
}

void UpgradeManager_Cs::ChangeCar(int x) {
  if (GarageRules::ChooseCar(x, static_cast<int>(_Players.size()), price(), carSelectionButton)) SwitchTo(x);
}

// Turns all sirens off before showing one, so two are never lit together. Sirens differ from car
// to car: number 3 on a car with two sirens leaves them all off.
void UpgradeManager_Cs::ShowSiren(int lightNum) {
  PlayerComponents* parts = PartsOf(_PlayerRef);
  if (!parts) return;
  for (auto& siren : parts->mySirens)
    if (siren) siren->SetActive(false);
  if (lightNum < 0 || lightNum >= static_cast<int>(parts->mySirens.size()) || !parts->mySirens[lightNum]) return;
  parts->mySirens[lightNum]->SetActive(true);
  if (PlayerController_CS* pc = PlayerController_CS::Instance())
    if (auto* light = parts->mySirens[lightNum]->GetComponent<LightComponents>()) {
      // Remembers whether the old light was flashing, so a change of car or siren in mid-flash
      // carries the flash over. activeSelf is the light's own switch and still answers correctly
      // after SwitchTo has deactivated the car.
      const bool flashing = pc->policeSiren && pc->policeSiren->activeSelf();
      // Without this the replaced light would stay switched on, and come back flashing when its
      // siren is next shown.
      if (pc->policeSiren && pc->policeSiren.Get() != light->myLight.Get()) pc->policeSiren->SetActive(false);
      pc->policeSiren = light->myLight;
      if (pc->policeSiren) pc->policeSiren->SetActive(flashing);
    }
}

void UpgradeManager_Cs::ChangeLight(int lightNum) {
  if (GarageRules::ChooseSiren(lightNum, SirenCountOfCurrentCar(), price(), lightSelectionButton)) ShowSiren(lightNum);
}

// The offers ask for the car reward (code 10) with this car as the one to grant and nothing to
// pay: the car-number code would grant an unrelated reward (code 4 skips the level, code 3 grants
// nothing in this scene).
void UpgradeManager_Cs::AdCarUnlock(int x) {
  // A car already owned is stored as the choice and used at once, with no ad.
  if (Owned(x)) {
    // Needed because Owned looks only at a saved key, while SwitchTo indexes the list unchecked.
    if (x < 0 || x >= static_cast<int>(_Players.size())) return;
    kw::PlayerPrefs::SetInt(StaticVariables::playerIndex, x);
    SwitchTo(x);
    return;
  }
  // Both values must be in place before the request, which passes on nothing but the reward code;
  // they are static, so they last until the reward arrives.
  pressedCarBttnIndex() = x;
  price() = 0;
  RequestReward(RewardCode::SpeedScanCarUnlock);
}

void UpgradeManager_Cs::SecondAdCarUnlock() { AdCarUnlock(3); }

void UpgradeManager_Cs::OnCarSelectionClicked() { GarageRules::ShowTab(*this, true); }
void UpgradeManager_Cs::OnSirenSelectionClicked() { GarageRules::ShowTab(*this, false); }

void UpgradeManager_Cs::LerpToUpgradeView() {
  if (CameraFollow_CS* cam = CameraFollow_CS::Instance()) cam->LerpCamFunction(cam->_UpgradeView, 1.0f, 1.0f, true);
}

void UpgradeManager_Cs::LerptoStartView() {
  if (CameraFollow_CS* cam = CameraFollow_CS::Instance()) cam->LerpCamFunction(cam->_AtStart, 1.0f, 1.0f, true);
}

// Changes no speed itself: it has the patrol spawner disable its cars, and only logs where the
// scene has no spawner. SetSpeedBack is its counterpart.
void UpgradeManager_Cs::SetSpeedSame() {
  if (TrafficSpawner* spawner = TrafficSpawner::Instance()) {
    spawner->disableAllCars();
    kw::Debug::Log("CarSpeedSame");
    return;
  }
  kw::Debug::Log("CarSpeedSame: no patrol traffic in this scene");
}

void UpgradeManager_Cs::SetSpeedBack() {
  if (TrafficSpawner* spawner = TrafficSpawner::Instance()) {
    spawner->EnableCars();
    return;
  }
  kw::Debug::Log("CarSpeedBack: no patrol traffic in this scene");
}

void UpgradeManager_Cs::UnlockAllCarsForTesting() {
  // Walks the templates rather than the copies, so it also works before Start has made any.
  for (std::size_t i = 0; i < _PlayerCars.size(); ++i)
    kw::PlayerPrefs::SetInt(PrefsManager::IndexedKey("Car", static_cast<int>(i)), 1);
}
