/*
 * Builds the patrol scene in two steps, the world first and then the HUD.
 */
#include "engine_api/World.h"
#include "scenes/SceneBuilders.h"
#include "scenes/patrol/PatrolBuilders.h"

void BuildPatrolScene(kw::World& world) {
  BuildPatrolWorld(world);
  BuildPatrolHud(world);
}
