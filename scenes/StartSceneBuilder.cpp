#include "engine_api/UI.h"
#include "engine_api/World.h"
#include "frame/GameController.h"
#include "frame/PrefsManager.h"
#include "frame/StartSceneRouter.h"
#include "patrol_hud/UIController.h"
#include "presentation/fpsDisplay.h"
#include "scenes/DeveloperOverlays.h"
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

// A coloured block spanning a share of its parent (anchors as fractions).
void AddBlock(kw::World& world, kw::GameObject& parent, const char* name, kw::Vec2 min, kw::Vec2 max,
              kw::Color color) {
  kw::GameObject* go = world.CreateGameObject(name, &parent.transform());
  auto& rect = kw::RectTransform::Ensure(*go);
  rect.anchorMin = min;
  rect.anchorMax = max;
  rect.sizeDelta = {0, 0};
  auto* image = go->AddComponent<kw::Image>();
  image->color = color;
  image->raycastTarget = false;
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

  // The frame-time overlay is a persistent singleton: placed here once, it stays for the run. It is
  // a developer's readout and would sit over the driver's card in play, so only on request.
  if (world.Statics<DeveloperOverlays>().showFrameTime)
    world.CreateGameObject("fpsDisplay")->AddComponent<fpsDisplay>();

  world.CreateGameObject("StartSceneRouter")->AddComponent<StartSceneRouter>()->placedController =
      controller;

  kw::GameObject* canvas = world.CreateGameObject("Canvas");
  kw::RectTransform::Ensure(*canvas);
  canvas->AddComponent<kw::Canvas>();
  auto* ui = canvas->AddComponent<UIController>();

  // The splash behind the loading text: a night road under a police light bar.
  kw::GameObject* loading = Cover(world, *canvas, "LoadingPanel", kw::Color{0.06f, 0.09f, 0.16f, 1});
  AddBlock(world, *loading, "Road", {0, 0}, {1, 0.32f}, kw::Color{0.22f, 0.23f, 0.26f, 1});
  for (int i = 0; i < 4; ++i) {
    const float x = 0.08f + 0.24f * static_cast<float>(i);
    AddBlock(world, *loading, "LaneMark", {x, 0.15f}, {x + 0.12f, 0.18f}, kw::Color::White());
  }
  AddBlock(world, *loading, "RedLight", {0.18f, 0.78f}, {0.48f, 0.86f}, kw::Color{0.85f, 0.1f, 0.12f, 1});
  AddBlock(world, *loading, "BlueLight", {0.52f, 0.78f}, {0.82f, 0.86f}, kw::Color{0.1f, 0.3f, 0.9f, 1});
  AddCaption(world, *loading, "KERBWATCH", 96, 120);
  AddCaption(world, *loading, "Loading...", 48, -80);
  ui->loadingPanel = loading;
  ui->fadeInLevelEnd = Cover(world, *canvas, "FadeInLevelEnd", kw::Color::Black());
  ui->fadeOutGameStart = Cover(world, *canvas, "FadeOutGameStart", kw::Color::Black());

  BuildStartSceneServices(world);
}
