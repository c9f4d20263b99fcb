#include "engine_api/UI.h"
#include "engine_api/World.h"
#include "frame/GameController.h"
#include "frame/PrefsManager.h"
#include "frame/StartSceneRouter.h"
#include "patrol_hud/UIController.h"
#include "scenes/SceneBuilders.h"
#include "scenes/StartServicesBuilder.h"

namespace {

// A switched-off cover over the whole canvas.
kw::GameObject* Cover(kw::World& world, kw::GameObject& canvas, const char* name, kw::Color color) {
  kw::GameObject* go = world.CreateGameObject(name, &canvas.transform());
  kw::RectTransform::Ensure(*go).StretchToParent();
  go->AddComponent<kw::Image>()->color = color;
  go->SetActive(false);
  return go;
}

void AddCaption(kw::World& world, kw::GameObject& parent, const char* text, int size, float y) {
  kw::GameObject* go = world.CreateGameObject("Text", &parent.transform());
  auto& rect = kw::RectTransform::Ensure(*go);
  rect.anchorMin = {0, 0.5f};
  rect.anchorMax = {1, 0.5f};
  rect.sizeDelta = {0, static_cast<float>(size) * 2};
  rect.anchoredPosition = {0, y};
  auto* label = go->AddComponent<kw::Text>();
  label->text = text;
  label->fontSize = size;
  label->alignment = kw::TextAnchor::MiddleCenter;
  label->color = kw::Color::White();
}

}  // namespace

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
  kw::RectTransform::Ensure(*canvas);
  canvas->AddComponent<kw::Canvas>();
  auto* ui = canvas->AddComponent<UIController>();

  kw::GameObject* loading = Cover(world, *canvas, "LoadingPanel", kw::Color{0.06f, 0.09f, 0.16f, 1});
  AddCaption(world, *loading, "KERBWATCH", 96, 120);
  AddCaption(world, *loading, "Loading...", 48, -80);
  ui->loadingPanel = loading;
  ui->fadeInLevelEnd = Cover(world, *canvas, "FadeInLevelEnd", kw::Color::Black());
  ui->fadeOutGameStart = Cover(world, *canvas, "FadeOutGameStart", kw::Color::Black());

  BuildStartSceneServices(world);
}
