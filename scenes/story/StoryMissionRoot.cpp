/*
 * Creates what a story mission starts from: an inactive root that carries its sky, fog and sun,
 * and a camera with the audio listener hung under that root, so switching the root switches them
 * together.
 */
#include "engine_api/Audio.h"
#include "engine_api/Camera.h"
#include "engine_api/Render.h"
#include "engine_api/Transform.h"
#include "scenes/story/StoryBuilders.h"
#include "story/ChangeSkyboxStory.h"

kw::GameObject* MissionRoot(kw::World& world, const std::string& name,
                            const StoryMissionContent& content) {
  kw::GameObject* root = world.CreateGameObject(name);
  auto* sky = root->AddComponent<ChangeSkyboxStory>();
  sky->skyboxRequired = content.sky;
  sky->fogColor = content.fogColor;
  sky->fogStart = content.fogStart;
  sky->fogEnd = content.fogEnd;
  // Each mission brings its own sun: low and weak over the night street.
  kw::GameObject* sun = story_stage::Node(root, "Sun");
  // Night is read from the mission's sky setting alone and decides the sun's height, strength and
  // tint together: 25 degrees and 0.35 by night, 50 and 1.1 otherwise.
  const bool night = content.sky == SkyboxRequired::cityNight;
  sun->transform().SetLocalEulerAngles({night ? 25.0f : 50.0f, -30, 0});
  auto* light = sun->AddComponent<kw::Light>();
  light->intensity = night ? 0.35f : 1.1f;
  light->color = night ? kw::Color{0.6f, 0.65f, 0.9f, 1} : kw::Color::White();
  // Handed back switched off, so what a builder adds below it stays dormant until the mission is
  // turned on.
  root->SetActive(false);
  return root;
}

// Each mission films through its own camera; only the live mission's is on.
kw::GameObject* MissionCamera(kw::GameObject* root, kw::Vec3 position, kw::Vec3 lookAt) {
  kw::GameObject* go = story_stage::Node(root, "CutsceneCam", position);
  go->tag = "MainCamera";
  go->transform().SetLocalEulerAngles(story_stage::LookAngles(position, lookAt));
  auto* camera = go->AddComponent<kw::Camera>();
  camera->fieldOfView = 55.0f;
  camera->farClipPlane = 800.0f;
  go->AddComponent<kw::AudioListener>();
  return go;
}
