#pragma once
// The builders of the game's five scenes, by build index: 0 the start scene, 1 highway patrol,
// 2 story, 3 stop-and-search, 4 speed-scan.
#include "scenes/LevelCatalogue.h"

namespace kw {
class World;
}

// The start scene: store defaults, the level controller with the catalogue, the HUD controller's
// loading panel and level-end fade, and the services that live for the whole run.
void BuildStartScene(kw::World& world, const LevelCatalogue& catalogue);
void BuildPatrolScene(kw::World& world);
void BuildStoryScene(kw::World& world);
void BuildStopSearchScene(kw::World& world);
void BuildSpeedScanScene(kw::World& world);
