#include <stdexcept>
#include <string>

#include "engine_api/Audio.h"
#include "engine_api/Debug.h"
#include "engine_api/Physics.h"
#include "engine_api/World.h"
#include "scenes/GameAssets.h"
#include "scenes/SceneBuilders.h"
#include "scenes/hud/HudContent.h"
#include "scenes/hud/SharedHud.h"
#include "patrol_hud/UIController.h"
#include "scenes/speed_scan/SpeedScanBuilders.h"
#include "speed_scan/GameManager_Cs.h"
#include "speed_scan/UIManager_CS.h"
#include "speed_scan/UpgradeManager_Cs.h"

// The roadside speed trap: the world first, then the shared HUD and the mode's screen, and last
// the mode controller and the garage, which start with every field in place.
void BuildSpeedScanScene(kw::World& world) {
  try {
    kw::AudioClips::LoadRecipeFile(GameAssets::Path("speed_scan/sounds.json"));
  } catch (const std::exception& e) {
    kw::Debug::LogError(std::string("Speed-scan sounds: ") + e.what());
  }
  std::vector<SpeedScanLevel> levels;
  WorldIdentityRecords drivers;
  try {
    levels = LoadSpeedScanLevels();
    drivers = LoadSpeedScanDrivers();
  } catch (const std::exception& e) {
    kw::Debug::LogError(std::string("Speed-scan content: ") + e.what());
  }
  const SpeedScanWorldParts parts = BuildSpeedScanWorld(world, levels);
  const HudContent content = LoadHudContent();
  SharedHud shared = BuildSharedHud(world, content);
  BuildSpeedScanHud(world, shared, content, drivers, parts);

  auto* trigger = world.CreateGameObject("TutorialTrigger");
  trigger->tag = "TutorialTrigger";
  trigger->layer = kw::LayerMask::NameToLayer("Tutorial");
  // Where the lesson's car stops: far enough back that the patrol car's drop-in, with traffic
  // moving again, ends with the car skidding to a stop in front of it.
  trigger->transform().SetPosition({3.25f, 1, -31.0f});
  auto* box = trigger->AddComponent<kw::BoxCollider>();
  box->isTrigger = true;
  box->size = {15, 3, 1};
  trigger->SetActive(false);
  if (UIManager_CS* screen = UIManager_CS::Instance()) screen->_TutorialTrigger = trigger;

  RaiseSharedOverlays(shared);
  parts.garage->gameObject().SetActive(true);
  parts.mode->gameObject().SetActive(true);
  if (shared.ui->mainmenuPanel) shared.ui->mainmenuPanel->SetActive(true);
}
