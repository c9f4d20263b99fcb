#pragma once
// What each reward code grants, one function per code. Each looks its controllers up at the
// moment of the grant, as scene singletons of the scene that is loaded, so no reward can reach a
// controller of a scene that has gone. Each returns false, having done nothing, when the
// controller its reward belongs to is not in the loaded scene; the route then reports nothing.
//
// Filling a code: write the body of its function in the file named beside it (look the mode's
// controller up with its Instance(), return false when it is missing, call the operations in the
// order the reward lists them, return true). Nothing else changes: the route's table already
// names the function, its event and its path.
namespace reward_operations {

// services/RewardOperations.cpp: the patrol HUD, enforcement flow and garage.
bool CollectFine();          // 1
bool LevelCashMultiplied();  // 2
bool LevelEndCarUnlock();    // 3
bool SkipLevel();            // 4
bool MenuCash();             // 5
bool ChaseMission();         // 6
bool SirenLight();           // 7
bool CarUnlock();            // 8
bool RamButtonUnlock();      // 13

// services/RewardOperationsSpeedScan.cpp: the speed-scan garage.
bool SpeedScanSirenLight();  // 9
bool SpeedScanCarUnlock();   // 10

// services/RewardOperationsStopSearch.cpp: the officer customization.
bool OfficerVariantLevelEnd();  // 11
bool OfficerVariantMenu();      // 12

}  // namespace reward_operations
