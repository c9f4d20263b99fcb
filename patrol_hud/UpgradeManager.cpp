/*
 * Start instantiates one inactive copy per car prefab into _Players, activates the stored one and
 * keeps it in _PlayerRef, which PointAt hands on to the other controllers. ChangeCar and
 * ChangeLight ask GarageRules first and switch objects only when it agrees. Index and _PlayerRef
 * must change together: the first finds the car to put away, the second feeds the siren and
 * reference code. At level end ShowCarUnlockPanel either offers a car or reports completion, and a
 * claim writes PlayerPrefs without swapping the car in play.
 */
#include "patrol_hud/UpgradeManager.h"

#include <string>

#include "engine_api/Debug.h"
#include "engine_api/PlayerPrefs.h"
#include "frame/PrefsManager.h"
#include "frame/StaticVariables.h"
#include "patrol/AIController.h"
#include "patrol/LevelScript.h"
#include "patrol/PlayerComponents.h"
#include "patrol/PlayerMovement.h"
#include "patrol/RaycastMain.h"
#include "patrol/RotateTyres.h"
#include "patrol/ScanManager.h"
#include "patrol/SmoothFollow.h"
#include "patrol/TrafficSpawner.h"
#include "patrol_hud/CarSelectBttn.h"
#include "patrol_hud/GarageRules.h"
#include "patrol_hud/UIController.h"

namespace {
PlayerComponents* PartsOf(const kw::Ref<kw::GameObject>& car) {
  return car ? car->GetComponentInChildren<PlayerComponents>(true) : nullptr;
}
// Any stored value but 1 counts as not owned; the claim handler writes that 1 under the same kind
// of key.
bool Owned(const std::string& prefix, int x) {
  return kw::PlayerPrefs::GetInt(PrefsManager::IndexedKey(prefix, x)) == 1;
}
}  // namespace

void UpgradeManager::OnEnable() { _Players.clear(); }

void UpgradeManager::Start() {
  LevelScript* level = LevelScript::Instance();
  if (level) _playerPos = level->_PlayerSpawnPos;
  const kw::Vec3 spawn = _playerPos ? _playerPos->transform().position() : kw::Vec3(0.0f);
  for (const kw::Prefab& car : _PlayerCars) {
    kw::GameObject* copy = world().Instantiate(car, spawn, kw::Quat(1, 0, 0, 0));
    // Copies start switched off so that only the chosen car is active. They keep the order of
    // _PlayerCars, so one number serves as list index and as the "Car" key.
    copy->SetActive(false);
    _Players.emplace_back(copy);
  }
  // Leaves before _Players[Index] is read, which an empty list could not satisfy.
  if (_Players.empty()) {
    kw::Debug::LogError("The garage has no patrol cars");
    return;
  }
  Index = GarageRules::StoredCar(static_cast<int>(_Players.size()));
  _Players[Index]->SetActive(true);
  SetTyres(_Players[Index], true);
  // Set before SetReferences and ChangeLight, since PointAt and the siren count both read
  // _PlayerRef.
  _PlayerRef = _Players[Index];
  SetReferences();

  ChangeLight(GarageRules::StoredSiren(SirenCountOfCurrentCar()));
  OnCarSelectionClicked();
}

// Gives 0 when there is no car or it has no PlayerComponents, so callers need no null check.
int UpgradeManager::SirenCountOfCurrentCar() const {
  PlayerComponents* parts = PartsOf(_PlayerRef);
  return parts ? static_cast<int>(parts->mySirens.size()) : 0;
}

int UpgradeManager::GetPlayerIndex() {
  return kw::PlayerPrefs::HasKey(StaticVariables::playerIndex)
             ? kw::PlayerPrefs::GetInt(StaticVariables::playerIndex)
             : 0;
}

// Switches the tyre components of the right side only, skipping empty slots; the tyre objects
// themselves stay as they are.
void UpgradeManager::SetTyres(const kw::Ref<kw::GameObject>& car, bool on) {
  if (PlayerComponents* parts = PartsOf(car))
    for (auto& tyre : parts->rightSideTyres)
      if (tyre) tyre->SetEnabled(on);
}

// The flag picks the camera target: _CameraLookAt here, _CamUpgradeView for the garage.
void UpgradeManager::SetReferences() { PointAt(false); }
void UpgradeManager::SetReferenceUpgrade() { PointAt(true); }

// Hands the car in play to the spawner, the scan flow, the camera, the radar, the level script
// and the driving controls.
void UpgradeManager::PointAt(bool garageView) {
  kw::GameObject* car = _PlayerRef.Get();
  // Without a car the controllers keep whatever they pointed at before.
  if (!car) return;
  AIController* ai = car->GetComponent<AIController>();
  PlayerComponents* parts = PartsOf(_PlayerRef);
  TrafficSpawner* spawner = TrafficSpawner::Instance();
  if (spawner) spawner->_Player = _PlayerRef;
  if (ScanManager* scan = ScanManager::Instance()) scan->_AIPlayerController = ai;
  if (SmoothFollow* cam = SmoothFollow::Instance(); cam && parts)
    cam->_player = garageView ? parts->_CamUpgradeView : parts->_CameraLookAt;
  if (RaycastMain* radar = _RaycastComponent.Get()) {
    radar->player = _PlayerRef;
    radar->_AIPlayerController = ai;
  }
  if (LevelScript* level = LevelScript::Instance()) level->_Player = _PlayerRef;
  _playerMovement = car->GetComponentInChildren<PlayerMovement>(true);
  if (_playerMovement) {
    _playerMovement->_RaycastMain = _RaycastMain;
    _playerMovement->_RaycastMainComponent = _RaycastComponent;
  }
  // Runs last, once the spawner's _Player and the other controllers already refer to this car.
  if (spawner) spawner->setRef(car);
}

bool UpgradeManager::CheckPricing(int x, int cost) { return GarageRules::CheckCarPrice(x, cost); }

bool UpgradeManager::CheckLightPrice(int x, int cost) { return GarageRules::CheckLightPrice(x, cost); }

void UpgradeManager::ChangeCar(int x) {
  // A refusal leaves the current car untouched. On agreement x indexes _Players with no further
  // check, so ChooseCar must accept only 0 to size - 1.
  if (!GarageRules::ChooseCar(x, static_cast<int>(_Players.size()), price(), carSelectionButton)) return;
  kw::Vec3 at = _playerPos ? _playerPos->transform().position() : kw::Vec3(0.0f);
  if (Index >= 0 && Index < static_cast<int>(_Players.size()) && _Players[Index]) {
    // The new car takes over the old one's position, not its rotation; the spawn point serves only
    // when there is no old car. Going from 0 to 2 reads car 0's position, hides it, then shows car
    // 2 there. Choosing the current car again turns it off and back on in place.
    at = _Players[Index]->transform().position();
    _Players[Index]->SetActive(false);
    SetTyres(_Players[Index], false);
  }
  Index = x;
  _Players[x]->SetActive(true);
  SetTyres(_Players[x], true);
  _Players[x]->transform().SetPosition(at);
  _PlayerRef = _Players[x];
  SetReferenceUpgrade();
}

void UpgradeManager::ChangeLight(int lightNum) {
  if (!GarageRules::ChooseSiren(lightNum, SirenCountOfCurrentCar(), price(), lightSelectionButton)) return;
  if (PlayerComponents* parts = PartsOf(_PlayerRef)) {
    // All sirens go off before one goes on, so two are never left active together. With three
    // sirens, 0 to 2 can light one; another number passing ChooseSiren would leave all dark.
    for (auto& siren : parts->mySirens)
      if (siren) siren->SetActive(false);
    if (lightNum >= 0 && lightNum < static_cast<int>(parts->mySirens.size()) &&
        parts->mySirens[lightNum])
      parts->mySirens[lightNum]->SetActive(true);
  }
}

void UpgradeManager::OnCarSelectionClicked() { GarageRules::ShowTab(*this, true); }

void UpgradeManager::OnSirenSelectionClicked() { GarageRules::ShowTab(*this, false); }

void UpgradeManager::SetSpeedSame() {
  if (TrafficSpawner* spawner = TrafficSpawner::Instance()) spawner->disableAllCars();
  kw::Debug::Log("CarSpeedSame");
}

void UpgradeManager::SetSpeedBack() {
  if (TrafficSpawner* spawner = TrafficSpawner::Instance()) spawner->EnableCars();
}

void UpgradeManager::ShowCarUnlockPanel() {
  const int index = PrefsManager::GetCurrentLevel();
  LevelScript* level = LevelScript::Instance();
  const int car = level ? level->carNumLevelEnd : 0;
  // The level picks the panel picture, while carNumLevelEnd picks the car whose ownership is
  // tested. At level 1 with car 3 not owned, unlockPanelCars[1] is shown; if car 3 is owned, the
  // level completes at once.
  if ((index == 0 || index == 1) && !Owned("Car", car)) {
    if (carUnlockPanelLevelComplete) carUnlockPanelLevelComplete->SetActive(true);
    if (index < static_cast<int>(unlockPanelCars.size()) && unlockPanelCars[index])
      unlockPanelCars[index]->SetActive(true);
    return;
  }
  // The offer belongs to the first two levels only; elsewhere the level simply ends, so a level
  // set up to offer a car never leaves the player without a way on.
  kw::Debug::Log("No car offer at this level");
  if (UIController* ui = UIController::Instance()) ui->OnLevelCompleted_();
}

void UpgradeManager::OnLevelCompleteCarUnlockClaimClicked(int x) {
  // Hiding both buttons first keeps a second press from starting another sequence during the
  // delay.
  if (claimBttn) claimBttn->SetActive(false);
  if (noThanksBttn) noThanksBttn->SetActive(false);
  if (fireworks) fireworks->SetActive(true);
  kw::PlayerPrefs::SetInt(PrefsManager::IndexedKey("Car", x), 1);
  kw::PlayerPrefs::SetInt(StaticVariables::playerIndex, x);
  // _PlayerRef has not changed, so this points the controllers at the car in play, with the
  // driving camera target, and not at car x.
  SetReferences();
  StartAsync(ClaimSequence(x));
}

kw::Task UpgradeManager::ClaimSequence(int) {
  // The panel stays up through this wait, and completion is reported only after it is hidden.
  co_await kw::Delay{3000};
  if (carUnlockPanelLevelComplete) carUnlockPanelLevelComplete->SetActive(false);
  if (UIController* ui = UIController::Instance()) ui->OnLevelCompleted_();
}

// Declining writes no preference and goes to ShowLevelComplete directly, without a delay.
void UpgradeManager::OnLevelCompleteCarUnlockNoThanksClicked() {
  if (claimBttn) claimBttn->SetActive(false);
  if (noThanksBttn) noThanksBttn->SetActive(false);
  if (carUnlockPanelLevelComplete) carUnlockPanelLevelComplete->SetActive(false);
  if (UIController* ui = UIController::Instance()) ui->ShowLevelComplete();
}

void UpgradeManager::UnlockAllCarsForTesting() {
  for (std::size_t i = 0; i < _PlayerCars.size(); ++i)
    kw::PlayerPrefs::SetInt(PrefsManager::IndexedKey("Car", static_cast<int>(i)), 1);
}
