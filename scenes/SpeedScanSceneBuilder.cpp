#include "engine_api/World.h"
#include "frame/HudOnlyLevelStart.h"
#include "scenes/SceneBuilders.h"
#include "scenes/hud/SharedHud.h"

// The speed-scan scene: the shared HUD, the mode's own parts, then the shared overlays on top.
void BuildSpeedScanScene(kw::World& world) {
  world.CreateGameObject("SpeedScanLevels");
  SharedHud hud = BuildSharedHud(world, LoadHudContent());
  world.CreateGameObject("LevelStart")->AddComponent<HudOnlyLevelStart>()->mode = "Speed-scan";
  RaiseSharedOverlays(hud);
}
