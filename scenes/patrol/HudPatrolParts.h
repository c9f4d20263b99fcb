#pragma once
// The pieces of the patrol HUD, each placed by its own builder under the shared HUD root.
#include "engine_api/RectTransform.h"
#include "engine_api/World.h"
#include "scenes/hud/HudContent.h"
#include "scenes/hud/SharedHud.h"
#include "presentation/WideScreenPlacement.h"

// The pulled-over driver's record and buttons on a landscape screen: a column at the left edge
// (canvas units from the middle of that edge), clear of the driver's window in the middle.
inline constexpr float kActionColumnX = 560;
inline const kw::Vec2 kActionCardWide{kActionColumnX, 300};
inline const kw::Vec2 kActionButtonsWide{kActionColumnX, -250};

// Gives `go` a place for a landscape screen (from `anchor`, a point of its parent), keeping the
// place it was built with for an upright screen.
inline void WideAt(kw::GameObject* go, kw::Vec2 anchor, kw::Vec2 position) {
  WideScreenPlacement::Give(*go, anchor, position);
}

// Gives `go` its wide place at the left edge, keeping the place it was built with for an
// upright screen.
inline void WideAtLeft(kw::GameObject* go, kw::Vec2 position) { WideAt(go, {0, 0.5f}, position); }

// Moves `go` into the left column on a landscape screen, keeping its place inside the column
// as it was built round the middle of an upright screen.
inline void WideInLeftColumn(kw::GameObject* go) {
  const kw::Vec2 built = kw::RectTransform::Ensure(*go).anchoredPosition;
  WideAtLeft(go, {kActionColumnX + built.x, built.y});
}

void BuildHudMenus(kw::World& world, const SharedHud& hud);
void BuildHudGameplay(kw::World& world, const SharedHud& hud);
void BuildHudScanPanels(kw::World& world, const SharedHud& hud);
void BuildHudFineAndLicense(kw::World& world, const SharedHud& hud);
void BuildHudGarage(kw::World& world, const SharedHud& hud, const HudContent& content);
void BuildHudTutorial(kw::World& world, const SharedHud& hud);
// The ad placements and the rating prompt on the built panels (after the panels exist).
void BuildHudServices(kw::World& world, const SharedHud& hud);
