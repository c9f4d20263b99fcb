#pragma once
// Builders of the speed-scan scene (build index 4): the roadside world (road, views, patrol cars,
// scanner, spike strip, level contents) and the screen (the mode's panels on the shared HUD).
#include <vector>

#include "scenes/hud/SharedHud.h"
#include "scenes/speed_scan/SpeedScanContent.h"

namespace kw {
class World;
}

// The level contents of the mode, in LevelNo order, each a template with its level script and
// its traffic.
std::vector<kw::Prefab> MakeSpeedScanLevels(const std::vector<SpeedScanLevel>& levels);
// The garage's patrol cars for the roadside: car-index order, each with its component record
// (sirens, wheel spinners), body, bump zone and the pull-over skid clip.
std::vector<kw::Prefab> MakeSpeedScanPatrolCars();
class GameManager_Cs;
class UpgradeManager_Cs;
// The controllers the screen binds to; the mode controller and the garage stay switched off until
// the screen is built (their start reads it).
struct SpeedScanWorldParts {
  GameManager_Cs* mode = nullptr;
  UpgradeManager_Cs* garage = nullptr;
};
SpeedScanWorldParts BuildSpeedScanWorld(kw::World& world, const std::vector<SpeedScanLevel>& levels);
void BuildSpeedScanHud(kw::World& world, const SharedHud& shared, const HudContent& content,
                       const WorldIdentityRecords& drivers, const SpeedScanWorldParts& parts);
