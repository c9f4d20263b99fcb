/*
 * Maps a reward code to its operation, event name and analytics path, and runs them in that order.
 * Grant finds the row, calls its operation and reports only if that operation returned true, so
 * analytics counts rewards that were really given.
 */
#include "services/RewardRoute.h"

#include <array>

#include "engine_api/Debug.h"
#include "patrol_hud/UIManager.h"
#include "services/AppmetricaAnalytics.h"
#include "services/RewardOperations.h"
#include "services/firebasecall.h"

namespace {
namespace op = reward_operations;
using C = RewardCode;

// Built once and kept for the whole run, so row pointers returned by Find stay valid. The array
// size must match the number of rows: a spare row would be zeroed, match code 0 and carry a null
// grant function. Codes 8 and 10 share both event and path, while 7 and 9 share only the event.
const std::array<RewardRoute::Row, 13>& Table() {
  static const std::array<RewardRoute::Row, 13> rows{{
      {C::CollectFine, "Rewarded_Collect_Fine", {"Rewarded", "CollectFine"}, op::CollectFine},
      {C::LevelCashMultiplied, "Rewarded_GetCash_LevelComplete",
       {"Rewarded", "LevelComplete", "GetCash"}, op::LevelCashMultiplied},
      {C::LevelEndCarUnlock, "Rewarded_LevelComplete_CarUnlocked",
       {"Rewarded", "LevelComplete", "CarUnlock"}, op::LevelEndCarUnlock},
      {C::SkipLevel, "Rewarded_SkipLevel", {"Rewarded", "SkipLevel"}, op::SkipLevel},
      {C::MenuCash, "Rewarded_GetCash_Menu", {"Rewarded", "MainMenu", "GetCash"}, op::MenuCash},
      {C::ChaseMission, "Rewarded_Chase_Mission", {"Rewarded", "ChaseMission"}, op::ChaseMission},
      {C::SirenLight, "Rewarded_Vid_Siren_Light", {"Rewarded", "SirenUnlock"}, op::SirenLight},
      {C::CarUnlock, "Rewarded_Vid_Car_Unlocked", {"Rewarded", "CarUnlock"}, op::CarUnlock},
      {C::SpeedScanSirenLight, "Rewarded_Vid_Siren_Light", {"Rewarded", "SirenLight"},
       op::SpeedScanSirenLight},
      {C::SpeedScanCarUnlock, "Rewarded_Vid_Car_Unlocked", {"Rewarded", "CarUnlock"},
       op::SpeedScanCarUnlock},
      {C::OfficerVariantLevelEnd, "Rewarded_PoliceLady_Customization_Level_Complete",
       {"Rewarded", "LevelComplete", "PoliceLady"}, op::OfficerVariantLevelEnd},
      {C::OfficerVariantMenu, "Rewarded_PoliceLady_Customization_MainMenu",
       {"Rewarded", "MainMenu", "PoliceLady"}, op::OfficerVariantMenu},
      {C::RamButtonUnlock, "Rewarded_Hit_Bttn_Unlocked", {"Rewarded", "HitButtonUnlock"},
       op::RamButtonUnlock},
  }};
  return rows;
}
}  // namespace

// Code 0, the value before any request, has no row and so gives null.
const RewardRoute::Row* RewardRoute::Find(int code) {
  for (const auto& row : Table())
    if (static_cast<int>(row.code) == code) return &row;
  return nullptr;
}

bool RewardRoute::Grant(int code) {
  const Row* row = Find(code);
  if (!row) return false;
  // The grant comes first because its result decides whether anything is reported.
  if (!row->grant()) {
    kw::Debug::Log("Reward " + std::to_string(code) +
                   " not granted: nothing in this scene takes it");
    return false;
  }
  if (auto* f = firebasecall::Instance()) f->Event(row->eventName);
  // Only the ram button sets this HUD flag, and only after its operation has succeeded.
  if (row->code == RewardCode::RamButtonUnlock) UIManager::isHitRewWatched() = true;
  AppmetricaAnalytics::ReportCustomEvent(AnalyticsType::GameData, row->path);
  return true;
}
