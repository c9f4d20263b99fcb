#include "engine_api/World.h"
#include "frame/GameController.h"
#include "frame/PrefsManager.h"
#include "frame/StartSceneRouter.h"
#include "patrol_hud/UIController.h"
#include "scenes/SceneBuilders.h"
#include "scenes/StartServicesBuilder.h"

void BuildStartScene(kw::World& world, const LevelCatalogue& catalogue) {
  world.CreateGameObject("PrefsManager")->AddComponent<PrefsManager>();

  // Settings are in place before the controller wakes, as with any object loaded from a scene.
  kw::GameObject* controllerObject = world.CreateGameObject("GameController");
  controllerObject->SetActive(false);
  auto* controller = controllerObject->AddComponent<GameController>();
  controller->AllLevelsData = catalogue.levels;
  controller->loadingDelayTime = catalogue.loadingDelayTime;
  controllerObject->SetActive(true);

  world.CreateGameObject("StartSceneRouter")->AddComponent<StartSceneRouter>()->placedController =
      controller;

  kw::GameObject* canvas = world.CreateGameObject("Canvas");
  auto* ui = canvas->AddComponent<UIController>();
  auto panel = [&](const char* name) {
    kw::GameObject* go = world.CreateGameObject(name, &canvas->transform());
    go->SetActive(false);
    return kw::Ref<kw::GameObject>(go);
  };
  ui->loadingPanel = panel("LoadingPanel");
  ui->fadeInLevelEnd = panel("FadeInLevelEnd");
  ui->fadeOutGameStart = panel("FadeOutGameStart");

  BuildStartSceneServices(world);
}
