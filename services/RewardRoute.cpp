#include "services/RewardRoute.h"
#include "frame/StoredSum.h"

#include <array>
#include <map>

#include "engine_api/World.h"
#include "engine_api/PlayerPrefs.h"
#include "frame/PrefsManager.h"
#include "patrol_hud/UIController.h"
#include "patrol/LevelScript.h"
#include "patrol/ScanManager.h"
#include "patrol_hud/UIManager.h"
#include "patrol_hud/UpgradeManager.h"
#include "services/AppmetricaAnalytics.h"
#include "services/firebasecall.h"

namespace {
const std::array<RewardRoute::Row, 13>& Table() {
  static const std::array<RewardRoute::Row, 13> rows{{
      {1, "Rewarded_Collect_Fine", {"Rewarded", "CollectFine"}},
      {2, "Rewarded_GetCash_LevelComplete", {"Rewarded", "LevelComplete", "GetCash"}},
      {3, "Rewarded_LevelComplete_CarUnlocked", {"Rewarded", "LevelComplete", "CarUnlock"}},
      {4, "Rewarded_SkipLevel", {"Rewarded", "SkipLevel"}},
      {5, "Rewarded_GetCash_Menu", {"Rewarded", "MainMenu", "GetCash"}},
      {6, "Rewarded_Chase_Mission", {"Rewarded", "ChaseMission"}},
      {7, "Rewarded_Vid_Siren_Light", {"Rewarded", "SirenUnlock"}},
      {8, "Rewarded_Vid_Car_Unlocked", {"Rewarded", "CarUnlock"}},
      {9, "Rewarded_Vid_Siren_Light", {"Rewarded", "SirenLight"}},
      {10, "Rewarded_Vid_Car_Unlocked", {"Rewarded", "CarUnlock"}},
      {11, "Rewarded_PoliceLady_Customization_Level_Complete",
       {"Rewarded", "LevelComplete", "PoliceLady"}},
      {12, "Rewarded_PoliceLady_Customization_MainMenu", {"Rewarded", "MainMenu", "PoliceLady"}},
      {13, "Rewarded_Hit_Bttn_Unlocked", {"Rewarded", "HitButtonUnlock"}},
  }};
  return rows;
}

struct Installed {
  std::map<int, std::function<void()>> operations;
};
}  // namespace

const RewardRoute::Row* RewardRoute::Find(int code) {
  for (const auto& row : Table())
    if (row.code == code) return &row;
  return nullptr;
}

void RewardRoute::InstallOperation(int code, std::function<void()> operation) {
  kw::World::Current().Statics<Installed>().operations[code] = std::move(operation);
}

void RewardRoute::Grant(int code) {
  const Row* row = Find(code);
  if (!row) return;
  ApplyOperations(code);
  if (auto* f = firebasecall::Instance()) f->Event(row->eventName);
  if (code == 13) UIManager::isHitRewWatched() = true;
  AppmetricaAnalytics::ReportCustomEvent(AnalyticsType::GameData, row->path);
}

// The operations of each row, in the row's order. Controllers are scene singletons of the scene
// showing the reward; one that is missing is skipped.
void RewardRoute::ApplyOperations(int code) {
  auto& installed = kw::World::Current().Statics<Installed>().operations;
  if (auto it = installed.find(code); it != installed.end() && it->second) {
    it->second();
    return;
  }
  UIController* ui = UIController::Instance();
  ScanManager* scan = ScanManager::Instance();
  UpgradeManager* garage = UpgradeManager::Instance();
  switch (code) {
    case 1:
      if (ui) ui->OnCollectFineClicked();
      if (scan) scan->OnFineSuspect();
      break;
    case 2:
      if (ui) ui->OnGetCashRewardedClicked();
      break;
    case 3:
      if (LevelScript* level = LevelScript::Instance(); garage && level)
        garage->OnLevelCompleteCarUnlockClaimClicked(level->carNumLevelEnd);
      break;
    case 4:
      if (ui) ui->OnSkipLevelClicked();
      break;
    case 5:
      PrefsManager::SetCash(StoredSum::Add(PrefsManager::GetCash(), 1000, "Cash"));
      if (ui) {
        ui->UpdateCash();
        ui->OnGetCashClaimClicked();
      }
      break;
    case 6:
      if (ui) ui->CarChaseStart();
      break;
    case 7:
      if (garage) garage->ChangeLight(UpgradeManager::pressedLightBttnIndex());
      break;
    case 8:
      if (garage) garage->ChangeCar(UpgradeManager::pressedCarBttnIndex());
      break;
    case 13:
      kw::PlayerPrefs::SetInt("HitBttnUnlockedPref", 1);
      if (auto* hud = UIManager::Instance()) hud->HitButtonLockStatus();
      if (scan) scan->OnRam();
      break;
    default:
      break;
  }
}
