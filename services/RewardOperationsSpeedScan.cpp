#include "services/RewardOperations.h"
#include "speed_scan/UpgradeManager_Cs.h"

// The speed-scan garage's rewards: the siren or the car of the last locked speed-scan button.
namespace reward_operations {

bool SpeedScanSirenLight() {
  UpgradeManager_Cs* garage = UpgradeManager_Cs::Instance();
  if (!garage) return false;
  garage->ChangeLight(UpgradeManager_Cs::pressedLightBttnIndex());
  return true;
}

bool SpeedScanCarUnlock() {
  UpgradeManager_Cs* garage = UpgradeManager_Cs::Instance();
  if (!garage) return false;
  garage->ChangeCar(UpgradeManager_Cs::pressedCarBttnIndex());
  return true;
}

}  // namespace reward_operations
