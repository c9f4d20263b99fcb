#include "engine_api/World.h"
#include "frame/HudOnlyLevelStart.h"
#include "scenes/SceneBuilders.h"
#include "scenes/hud/SharedHud.h"

// The stop-and-search scene: the shared HUD, the mode's own parts, then the shared overlays on top.
void BuildStopSearchScene(kw::World& world) {
  world.CreateGameObject("StopSearchLevels");
  SharedHud hud = BuildSharedHud(world, LoadHudContent(), {.completeTitle = "SEARCH COMPLETE!"});
  world.CreateGameObject("LevelStart")->AddComponent<HudOnlyLevelStart>()->mode = "Stop-and-search";
  RaiseSharedOverlays(hud);
}
