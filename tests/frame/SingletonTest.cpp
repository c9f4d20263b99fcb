#include <gtest/gtest.h>

#include "engine_api/SceneManager.h"
#include "frame/FirstLoadGate.h"
#include "frame/GameController.h"
#include "frame/PrefsManager.h"
#include "tests/frame/FrameWorld.h"

namespace {
class Radar : public SceneSingleton<Radar> {};
}  // namespace

TEST(SceneSingleton, LooksUpAfreshAfterASceneLoad) {
  // A long loading panel, held for a service that never answers, keeps the level controller from
  // routing while the test loads scenes.
  FrameWorld f({{{1, 0}, {2, 0}}, 600000});
  f.Launch();
  FirstLoadGate::Add([] { return false; });
  f.Frames(1);
  UIController* start = UIController::Instance();
  ASSERT_NE(start, nullptr);
  EXPECT_EQ(start->gameObject().name, "Canvas");
  kw::SceneManager::LoadScene(2);
  f.Frames(2);
  ASSERT_EQ(f.Scene(), 2);
  UIController* next = UIController::Instance();
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->gameObject().name, "Hud2");
}

TEST(SceneSingleton, TwoInOneSceneLogTheErrorAndTheFirstIsUsed) {
  FrameWorld f;
  kw::World& w = *f.world;
  EXPECT_EQ(Radar::Instance(), nullptr);
  Radar* first = w.CreateGameObject("RadarA")->AddComponent<Radar>();
  w.CreateGameObject("RadarB")->AddComponent<Radar>();
  EXPECT_EQ(Radar::Instance(), first);
  EXPECT_EQ(f.CountLogged("There is more than one Radar in the scene."), 1);
  // The remembered instance is served without a second lookup.
  EXPECT_EQ(Radar::Instance(), first);
  EXPECT_EQ(f.CountLogged("There is more than one Radar in the scene."), 1);
}

TEST(PersistentSingleton, ReloadingTheStartSceneKeepsTheFirstControllerAndRoutesAgain) {
  FrameWorld f({{{1, 0}, {2, 0}}, 0});
  f.Launch();
  f.Frames(1);
  GameController* first = GameController::Instance();
  ASSERT_NE(first, nullptr);
  for (int i = 0; i < 10 && f.Scene() != 1; ++i) f.Frames(1);
  ASSERT_EQ(f.Scene(), 1);

  PrefsManager::SetCurrentLevel(1);
  kw::SceneManager::LoadScene(0);  // a restart during the run
  f.Frames(2);
  EXPECT_EQ(GameController::Instance(), first);
  EXPECT_EQ(kw::World::Current().FindObjectsOfType<GameController>().size(), 1u);
  // The surviving controller routes to the current entry again, behind the loading panel.
  for (int i = 0; i < 60 && f.Scene() != 2; ++i) f.Frames(1);
  EXPECT_EQ(f.Scene(), 2);
  EXPECT_EQ(f.builds[0], 2);
}
