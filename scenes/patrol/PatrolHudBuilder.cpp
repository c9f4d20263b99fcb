#include "engine_api/World.h"
#include "patrol_hud/UIManager.h"
#include "presentation/PostEffectActivater.h"
#include "scenes/hud/HudContent.h"
#include "scenes/hud/SharedHud.h"
#include "scenes/patrol/HudPatrolParts.h"
#include "scenes/patrol/PatrolBuilders.h"
#include "scenes/patrol/WorldHudLinks.h"

// Every panel of the patrol mode, on the shared HUD: menus first, the gameplay controls, the
// scan and action panels, the fine and licence panels, the garage and the first-level lesson.
void BuildPatrolHud(kw::World& world) {
  const HudContent content = LoadHudContent();
  SharedHud hud = BuildSharedHud(world, content);

  const PatrolWorldLinks& links = WorldHudLinks(world);
  auto* scan = hud.root->AddComponent<UIManager>();
  scan->_CarDetailBox = links.carDetails;
  scan->_CitizenIDs = links.citizens;
  scan->_DriverDialogues = links.dialogues;
  scan->_PoliceModel = links.policeModel;
  scan->_PoliceRender = links.policeRender;
  scan->_PromtSprite = {"PromptBad", "PromptAvg", "PromptGood"};

  BuildHudGameplay(world, hud);
  BuildHudScanPanels(world, hud);
  BuildHudFineAndLicense(world, hud);
  BuildHudMenus(world, hud);
  BuildHudGarage(world, hud, content);
  BuildHudTutorial(world, hud);
  BuildHudServices(world, hud);
  RaiseSharedOverlays(hud);

  // Roomy devices get the post-processing on the road camera.
  if (kw::GameObject* camera = world.Find("MainCamera"))
    camera->AddComponent<PostEffectActivater>()->postEffectProfile = "Default";
}
