#include "engine_api/World.h"
#include "scenes/patrol/PatrolBuilders.h"

// Filled by the patrol HUD work; until then the scene has no HUD.
void BuildPatrolHud(kw::World& /*world*/) {}
