#include "services/RewardOperations.h"

#include "engine_api/PlayerPrefs.h"
#include "frame/PrefsManager.h"
#include "frame/StoredSum.h"
#include "patrol/LevelScript.h"
#include "patrol/ScanManager.h"
#include "patrol_hud/UIController.h"
#include "patrol_hud/UIManager.h"
#include "patrol_hud/UpgradeManager.h"

namespace reward_operations {

// The fine goes to the HUD's panel and to the enforcement flow; either one is enough to pay it.
bool CollectFine() {
  UIController* ui = UIController::Instance();
  ScanManager* scan = ScanManager::Instance();
  if (!ui && !scan) return false;
  if (ui) ui->OnCollectFineClicked();
  if (scan) scan->OnFineSuspect();
  return true;
}

bool LevelCashMultiplied() {
  UIController* ui = UIController::Instance();
  if (!ui) return false;
  ui->OnGetCashRewardedClicked();
  return true;
}

bool LevelEndCarUnlock() {
  UpgradeManager* garage = UpgradeManager::Instance();
  LevelScript* level = LevelScript::Instance();
  if (!garage || !level) return false;
  garage->OnLevelCompleteCarUnlockClaimClicked(level->carNumLevelEnd);
  return true;
}

bool SkipLevel() {
  UIController* ui = UIController::Instance();
  if (!ui) return false;
  ui->OnSkipLevelClicked();
  return true;
}

// The cash is only paid where the free-cash panel that asked for it is.
bool MenuCash() {
  UIController* ui = UIController::Instance();
  if (!ui) return false;
  PrefsManager::SetCash(StoredSum::Add(PrefsManager::GetCash(), 1000, "Cash"));
  ui->UpdateCash();
  ui->OnGetCashClaimClicked();
  return true;
}

bool ChaseMission() {
  UIController* ui = UIController::Instance();
  if (!ui) return false;
  ui->CarChaseStart();
  return true;
}

bool SirenLight() {
  UpgradeManager* garage = UpgradeManager::Instance();
  if (!garage) return false;
  garage->ChangeLight(UpgradeManager::pressedLightBttnIndex());
  return true;
}

bool CarUnlock() {
  UpgradeManager* garage = UpgradeManager::Instance();
  if (!garage) return false;
  garage->ChangeCar(UpgradeManager::pressedCarBttnIndex());
  return true;
}

// Asked for by the scan panel's locked ram button, so it is granted where that panel is.
bool RamButtonUnlock() {
  UIManager* hud = UIManager::Instance();
  if (!hud) return false;
  kw::PlayerPrefs::SetInt("HitBttnUnlockedPref", 1);
  hud->HitButtonLockStatus();
  if (ScanManager* scan = ScanManager::Instance()) scan->OnRam();
  return true;
}

}  // namespace reward_operations
