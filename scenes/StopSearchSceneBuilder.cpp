#include "engine_api/World.h"
#include "scenes/SceneBuilders.h"
#include "scenes/hud/HudContent.h"
#include "scenes/hud/SharedHud.h"
#include "scenes/stop_search/StopSearchBuilders.h"

// Scene 3, "KerbwatchSS": the shared HUD, the mode's own interface over it, then the street with
// the officer and every level content of the mode (only the current one is switched on), and the
// shared overlays on top.
void BuildStopSearchScene(kw::World& world) {
  const StopSearchContent content = LoadStopSearchContent();
  SharedHud hud = BuildSharedHud(world, LoadHudContent(), {.completeTitle = "SEARCH COMPLETE!"});
  std::vector<kw::GameObject*> unlockPanels;
  const StopSearchHudLinks links = BuildStopSearchHud(world, hud, content, unlockPanels);
  BuildStopSearchWorld(world, content, links, unlockPanels);
  RaiseSharedOverlays(hud);
}
