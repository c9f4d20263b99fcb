#pragma once
// The pieces of the patrol HUD, each placed by its own builder under the shared HUD root.
#include "engine_api/World.h"
#include "scenes/hud/HudContent.h"
#include "scenes/hud/SharedHud.h"

void BuildHudMenus(kw::World& world, const SharedHud& hud);
void BuildHudGameplay(kw::World& world, const SharedHud& hud);
void BuildHudScanPanels(kw::World& world, const SharedHud& hud);
void BuildHudFineAndLicense(kw::World& world, const SharedHud& hud);
void BuildHudGarage(kw::World& world, const SharedHud& hud, const HudContent& content);
void BuildHudTutorial(kw::World& world, const SharedHud& hud);
// The ad placements and the rating prompt on the built panels (after the panels exist).
void BuildHudServices(kw::World& world, const SharedHud& hud);
