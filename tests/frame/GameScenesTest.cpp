/*
 * Loads the game's real scenes by build index, then drives the level stepper over the small test
 * scenes. The first test builds its world by hand because FrameWorld registers its own mode
 * scenes.
 */
#include <gtest/gtest.h>

#include "engine_api/EngineLayers.h"
#include "engine_api/SceneManager.h"
#include "engine_api/World.h"
#include "frame/FirstLoadGate.h"
#include "frame/GameController.h"
#include "frame/LevelTesting.h"
#include "frame/PrefsManager.h"
#include "scenes/GameScenes.h"
#include "tests/frame/FrameWorld.h"

TEST(GameScenes, EveryModeSceneLoadsByItsBuildIndex) {
  kw::WorldOptions options;
  options.seed = 11;
  // The hold of 600000 ms is ten minutes, or 36000 frames, far beyond the 13 frames run here.
  options.scenes = MakeGameScenes({{{1, 0}}, 600000});
  kw::World world(options);
  world.MakeCurrent();
  kw::InstallEngineLayers(world);
  world.LoadFirstScene(0);
  // A service that never answers and a long hold keep the level controller from routing.
  FirstLoadGate::Add([] { return false; });
  world.Frame();
  EXPECT_EQ(kw::SceneManager::GetActiveSceneName(), "Start");
  // Indexed by build index, so the order must match the registry.
  const char* names[] = {"Start", "GamePlay", "Story", "KerbwatchSS", "SpeedScan"};
  for (int index : {2, 3, 4, 1}) {
    kw::SceneManager::LoadScene(index);
    for (int i = 0; i < 3; ++i) world.Frame();
    EXPECT_EQ(kw::SceneManager::GetActiveSceneBuildIndex(), index);
    EXPECT_EQ(kw::SceneManager::GetActiveSceneName(), names[index]);
    EXPECT_GT(world.RootObjects().size(), 0u);
  }
  // The level controller came along from the start scene.
  EXPECT_NE(GameController::Instance(), nullptr);
}

TEST(LevelTesting, StepsTheIndexAndReloadsTheCurrentEntry) {
  FrameWorld f({{{1, 0}, {3, 0}, {4, 0}}, 0});
  f.Launch();
  // With a hold of 0, five frames are enough to reach the first entry's scene.
  for (int i = 0; i < 5; ++i) f.Frames(1);
  ASSERT_EQ(f.Scene(), 1);
  auto* stepper = f.world->CreateGameObject("LevelTesting")->AddComponent<LevelTesting>();
  stepper->OnPreviousLevel();
  EXPECT_EQ(PrefsManager::GetCurrentLevel(), 0) << "never below the first entry";
  stepper->OnNextLevel();
  stepper->OnNextLevel();
  EXPECT_EQ(PrefsManager::GetCurrentLevel(), 2);
  // Sent by name, as a scene button would do. The index goes from 2 to 1, whose entry {3, 0}
  // reloads into scene 3.
  stepper->gameObject().SendMessage("OnPreviousLevel");
  stepper->gameObject().SendMessage("OnReloadLevel");
  f.Frames(3);
  EXPECT_EQ(f.Scene(), 3);
}
