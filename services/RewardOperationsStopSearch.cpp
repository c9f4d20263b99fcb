#include "services/RewardOperations.h"

// The officer customization's rewards. Until the customization exists no scene has its
// controller, so these grant nothing and the route reports nothing.
namespace reward_operations {

bool OfficerVariantLevelEnd() { return false; }

bool OfficerVariantMenu() { return false; }

}  // namespace reward_operations
