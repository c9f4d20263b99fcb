#include "engine_api/Render.h"
#include "engine_api/Transform.h"
#include "engine_api/World.h"
#include "scenes/SceneBuilders.h"
#include "scenes/hud/HudContent.h"
#include "scenes/hud/SharedHud.h"
#include "scenes/story/StoryBuilders.h"
#include "story/LevelControllerStory.h"
#include "story/ReferenceManagerStory.h"

// The story scene: the shared HUD, the story's own interface under it, and the three missions,
// of which the level start switches on the one the catalogue entry names.
void BuildStoryScene(kw::World& world) {
  const StoryContent content = LoadStoryContent();
  const HudContent hudContent = LoadHudContent();

  kw::RenderSettings::Get().fog = true;
  world.CreateGameObject("ReferenceManagerStory")->AddComponent<ReferenceManagerStory>();

  SharedHud hud = BuildSharedHud(world, hudContent);
  StoryUiParts parts = BuildStoryUi(world);

  kw::GameObject* levels = world.CreateGameObject("StoryLevels");
  auto* controller = levels->AddComponent<LevelControllerStory>();
  using Builder = kw::GameObject* (*)(kw::World&, const StoryMissionContent&, const StoryUiParts&);
  const Builder builders[] = {BuildStoryMission1, BuildStoryMission2, BuildStoryMission3};
  for (std::size_t i = 0; i < content.missions.size() && i < std::size(builders); ++i) {
    kw::GameObject* mission = builders[i](world, content.missions[i], parts);
    mission->transform().SetParent(&levels->transform());
    controller->allLevels.push_back(mission);
  }
  RaiseSharedOverlays(hud);
}
