#pragma once
// The reward codes of rewarded ads: a button asks for an ad with the code of what the player gets
// for watching it, and the reward route grants that code's reward when the ad pays. The values are
// what the buttons store and what the route's table is keyed by; any other value grants nothing.
enum class RewardCode : int {
  None = 0,                     // no request made yet this run
  CollectFine = 1,              // the fine panel's five-times ticket
  LevelCashMultiplied = 2,      // the level-complete panel's multiplied reward
  LevelEndCarUnlock = 3,        // the car offered at level end
  SkipLevel = 4,                // the skip-level button
  MenuCash = 5,                 // the main menu's free cash
  ChaseMission = 6,             // the chase offer
  SirenLight = 7,               // a patrol-garage siren bought with an ad
  CarUnlock = 8,                // a patrol-garage car bought with an ad
  SpeedScanSirenLight = 9,      // a speed-scan-garage siren bought with an ad
  SpeedScanCarUnlock = 10,      // a speed-scan-garage car bought with an ad
  OfficerVariantLevelEnd = 11,  // the officer outfit offered at level end
  OfficerVariantMenu = 12,      // the officer outfit in the main menu
  RamButtonUnlock = 13,         // the locked ram button
};
