#include "services/RewardOperations.h"

// The speed-scan garage's rewards. Until that garage exists no scene has its controller, so
// these grant nothing and the route reports nothing.
namespace reward_operations {

bool SpeedScanSirenLight() { return false; }

bool SpeedScanCarUnlock() { return false; }

}  // namespace reward_operations
