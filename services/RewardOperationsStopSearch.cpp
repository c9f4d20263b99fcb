#include "services/RewardOperations.h"

#include "stop_search/CustomizationManager_SS.h"

// The officer outfits of the stop-and-search scene: the outfit offered after an arrest, and the
// one shown on the selection stage.
namespace reward_operations {

bool OfficerVariantLevelEnd() {
  CustomizationManager_SS* outfits = CustomizationManager_SS::Instance();
  if (!outfits) return false;
  outfits->OnNewPoliceVariantClaimed();
  return true;
}

bool OfficerVariantMenu() {
  CustomizationManager_SS* outfits = CustomizationManager_SS::Instance();
  if (!outfits) return false;
  outfits->OnMMCClaimClicked();
  return true;
}

}  // namespace reward_operations
