#pragma once
// The parts of the story scene: its own interface (decision buttons, story fade, fail text,
// subtitles, tap-to-play, reload) and the three missions, each a root object with its set, its
// actors, its own camera and its cutscenes, switched on by the level start.
#include <functional>
#include <string>

#include "engine_api/GameObject.h"
#include "engine_api/World.h"
#include "scenes/story/StoryContent.h"
#include "scenes/story/StoryStage.h"

class StoryModeUIController;

struct StoryUiParts {
  kw::GameObject* canvas = nullptr;  // "StoryUI"
  StoryModeUIController* ui = nullptr;
  story_stage::Subtitle subtitle;
  kw::GameObject* tapToPlay = nullptr;  // holds one tap-to-play button per mission
};

StoryUiParts BuildStoryUi(kw::World& world);
// A mission's tap-to-play button (hidden until the mission's start shows it): a tap hides it
// and runs `onTap`.
kw::GameObject* AddTapToPlay(kw::World& world, const StoryUiParts& parts, const std::string& name,
                             std::function<void()> onTap);

// Each returns the mission's root, inactive, with its sky and fog preset from `content`.
kw::GameObject* BuildStoryMission1(kw::World& world, const StoryMissionContent& content,
                                   const StoryUiParts& parts);
kw::GameObject* BuildStoryMission2(kw::World& world, const StoryMissionContent& content,
                                   const StoryUiParts& parts);
kw::GameObject* BuildStoryMission3(kw::World& world, const StoryMissionContent& content,
                                   const StoryUiParts& parts);

// What every mission root starts with: the sky and fog preset and its own camera.
kw::GameObject* MissionRoot(kw::World& world, const std::string& name,
                            const StoryMissionContent& content);
kw::GameObject* MissionCamera(kw::GameObject* root, kw::Vec3 position, kw::Vec3 lookAt);

// The sets: a two-lane city street from z = `fromZ` to `toZ` (lamps lit at night), and a desert
// highway.
void CityStreet(kw::GameObject* parent, float fromZ, float toZ, bool night);
void DesertHighway(kw::GameObject* parent, float fromZ, float toZ);
