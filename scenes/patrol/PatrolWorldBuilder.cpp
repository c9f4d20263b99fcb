#include "engine_api/World.h"
#include "scenes/patrol/PatrolBuilders.h"

// Filled by the patrol world work; until then the scene is an empty level.
void BuildPatrolWorld(kw::World& /*world*/) {}
