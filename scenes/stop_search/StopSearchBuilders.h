#pragma once
// The pieces of the stop-and-search scene ("KerbwatchSS") and what they hand each other: the mode's
// interface on the shared HUD, then the world (the officer, the camera, the seven level contents
// and the selection stage) wired to it.
#include <vector>

#include "engine_api/GameObject.h"
#include "engine_api/UI.h"
#include "engine_api/World.h"
#include "scenes/hud/SharedHud.h"
#include "scenes/stop_search/StopSearchContent.h"

class ReferenceManager_SS;
class CustomizationManager_SS;

// The mode's panels that level contents point at.
struct StopSearchHudLinks {
  ReferenceManager_SS* refs = nullptr;
  CustomizationManager_SS* outfits = nullptr;
  kw::GameObject* bombPanel = nullptr;        // objective, colour strip, wire hand
  kw::GameObject* bombObjective = nullptr;
  kw::GameObject* bombColorStrip = nullptr;
  std::vector<kw::Image*> bombColorImages;
  kw::GameObject* wireHand = nullptr;
  kw::GameObject* searchPanel = nullptr;      // drag pad, meter, question marks, sign
  kw::Image* searchMeter = nullptr;
  kw::Image* questionGun = nullptr;
  kw::Image* questionKnife = nullptr;
  kw::GameObject* searchSign = nullptr;
  kw::GameObject* shootPanel = nullptr;       // drag pad, aim meter, hint
  kw::Image* aimMeter = nullptr;
  kw::GameObject* aimHint = nullptr;
  kw::GameObject* selectionStageHud = nullptr;
};

// Builds the mode's own interface on the shared HUD; `levelsWithUnlock` gets one announcement
// panel per level that has one (null elsewhere).
StopSearchHudLinks BuildStopSearchHud(kw::World& world, const SharedHud& hud,
                                      const StopSearchContent& content,
                                      std::vector<kw::GameObject*>& unlockPanels);
// The camera, the officer, the street, the level contents and the selection stage.
void BuildStopSearchWorld(kw::World& world, const StopSearchContent& content,
                          const StopSearchHudLinks& links,
                          const std::vector<kw::GameObject*>& unlockPanels);
