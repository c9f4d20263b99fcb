// The HUD inside the real game: start scene, the patrol scene's world and HUD, an encounter from
// the scan to the arrest on the first level, and the level end from its panel to the next level.
#include <gtest/gtest.h>

#include "engine_api/Application.h"
#include "engine_api/Camera.h"
#include "engine_api/Physics.h"
#include "engine_api/PlayerPrefs.h"
#include "engine_api/UI.h"
#include "engine_api/SceneManager.h"
#include "patrol/LevelScript.h"
#include "patrol/ScanManager.h"
#include "patrol/TrafficSpawner.h"
#include "patrol/AIController.h"
#include "patrol_hud/LockReticle.h"
#include "patrol_hud/MainGameTutorialController.h"
#include "patrol_hud/UIController.h"
#include "scenes/GameScenes.h"
#include "scenes/LevelCatalogue.h"
#include "tests/support/TestWorld.h"

namespace {

class RealGame {
 public:
  RealGame() : tw({.seed = 3, .fps = 60.0, .scenes = MakeGameScenes(GameLevelCatalogue()), .store = nullptr}) {
    kw::SceneManager::LoadScene(0);
    EXPECT_TRUE(tw.RunUntil([] { return kw::SceneManager::GetActiveSceneBuildIndex() == 1; }, 600));
    tw.RunSeconds(4.0);  // the loading panel of the first launch
  }
  kw::GameObject* Find(const char* path) { return tw->Find(path); }
  bool Shown(const char* path) {
    kw::GameObject* go = Find(path);
    return go && go->activeInHierarchy();
  }
  bool Click(const char* path) {
    kw::GameObject* go = Find(path);
    auto* b = go && go->activeInHierarchy() ? go->GetComponent<kw::Button>() : nullptr;
    return b && b->Press();
  }
  // The car a player sweeps onto: the nearest one ahead of the patrol car.
  AIController* NearestCarAhead() {
    const auto players = tw->FindGameObjectsWithTag("Player");
    if (players.empty()) return nullptr;
    const float patrolZ = players.front()->transform().position().z;
    AIController* target = nullptr;
    for (auto& car : TrafficSpawner::Instance()->_carsAIRef) {
      if (!car || !car->gameObject().activeInHierarchy()) continue;
      const float ahead = car->transform().position().z - patrolZ;
      if (ahead > 8 && (!target || ahead < target->transform().position().z - patrolZ)) target = car.Get();
    }
    return target;
  }
  kw::test::TestWorld tw;
};

// A car's body on screen, in pixels (y down): a box a little inside the car's outline.
kw::Rect CarOnScreen(const AIController& car) {
  kw::Vec2 lo(1e9f), hi(-1e9f);
  for (float x : {-0.9f, 0.9f})
    for (float y : {0.1f, 1.4f})
      for (float z : {-2.2f, 2.2f}) {
        const kw::Vec3 s = kw::Camera::main()->WorldToScreenPoint(car.transform().TransformPoint({x, y, z}));
        lo = glm::min(lo, kw::Vec2(s.x, s.y));
        hi = glm::max(hi, kw::Vec2(s.x, s.y));
      }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

TEST(RealScene, FirstLevelLessonFromScanToArrest) {
  RealGame g;
  EXPECT_TRUE(g.Shown("HUD/MainMenu"));
  EXPECT_FALSE(g.Shown("HUD/LoadingPanel"));
  EXPECT_TRUE(MainGameTutorialController::isMainGameTutorialLevel());
  ASSERT_TRUE(g.Click("HUD/MainMenu/PlayButton"));
  g.tw.RunSeconds(3.0);
  EXPECT_TRUE(g.Shown("HUD/Gameplay"));

  // Lock the nearest traffic car as the radar would.
  TrafficSpawner* spawner = TrafficSpawner::Instance();
  ASSERT_TRUE(spawner);
  AIController* target = nullptr;
  for (auto& car : spawner->_carsAIRef)
    if (car && car->gameObject().activeInHierarchy()) target = car.Get();
  ASSERT_TRUE(target);
  ScanManager::Instance()->caughtTrafficCar(target->gameObject());
  ASSERT_TRUE(g.tw.RunUntil([&] { return g.Shown("HUD/ScanPanel"); }, 300));
  EXPECT_FALSE(g.Find("HUD/ScanPanel/Details/PromptBG/Prompt1")->GetComponent<kw::Text>()->text.empty());
  EXPECT_FALSE(g.Find("HUD/ScanPanel/Buttons/ReleaseButton")->GetComponent<kw::Button>()->interactable);
  ASSERT_TRUE(g.Click("HUD/ScanPanel/Buttons/PullOverButton"));
  ASSERT_TRUE(g.tw.RunUntil([&] { return g.Shown("HUD/ActionPanel"); }, 900));
  g.tw.RunSeconds(0.6);  // the blocks pop in
  // The warning's pull-over pop-up (the last warning's way to stop a car) leaves by itself
  // instead of staying on behind the driver's panels and the level end.
  g.Find("HUD/PullOverPopUp")->SetActive(true);
  g.tw.RunSeconds(1.5);
  EXPECT_FALSE(g.Shown("HUD/PullOverPopUp"));
  EXPECT_EQ(g.Find("HUD/ActionPanel/Buttons")->transform().localScale().x, 1.0f);
  EXPECT_FALSE(g.Find("HUD/ActionPanel/Buttons/FineButton")->GetComponent<kw::Button>()->interactable);
  ASSERT_TRUE(g.Click("HUD/ActionPanel/Buttons/ArrestButton"));
  EXPECT_FALSE(MainGameTutorialController::isMainGameTutorialLevel());
  EXPECT_TRUE(g.Find("HUD/ActionPanel/Buttons/FineButton")->GetComponent<kw::Button>()->interactable);
  ASSERT_TRUE(g.tw.RunUntil([&] { return g.Shown("HUD/Gameplay"); }, 900));
  EXPECT_GT(LevelScript::Instance()->_ScanAmount, 0.0f);
}

// While a car is scanned, the number-plate panel sits beside it on screen, never over it.
TEST(RealScene, ThePlatePanelStaysOffTheScannedCar) {
 for (const kw::Vec2 size : {kw::Vec2(1280, 720), kw::Vec2(720, 1280)}) {
  SCOPED_TRACE(std::to_string(static_cast<int>(size.x)) + "x" + std::to_string(static_cast<int>(size.y)));
  RealGame g;
  kw::Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));  // this world's screen
  ASSERT_TRUE(g.Click("HUD/MainMenu/PlayButton"));
  g.tw.RunSeconds(3.0);
  AIController* target = g.NearestCarAhead();
  ASSERT_TRUE(target);
  ScanManager::Instance()->caughtTrafficCar(target->gameObject());
  kw::GameObject* panel = g.Find("NoPlateParent");
  ASSERT_NE(panel, nullptr);
  int judged = 0;
  for (int frame = 0; frame < 90; ++frame) {
    g.tw.Frames(1);
    if (panel->transform().localScale().x <= 0.0f) continue;
    if (frame % 15 == 5) {
      // Drive the car right under the panel, wherever it is, as the road may bring it there.
      const kw::Rect at = panel->GetComponent<kw::RectTransform>()->GetScreenRect();
      const kw::Ray ray = kw::Camera::main()->ScreenPointToRay(at.center());
      if (ray.direction.y < -1e-3f) {
        kw::Vec3 ground = ray.GetPoint(-(ray.origin.y - 0.7f) / ray.direction.y);
        target->transform().SetPosition({ground.x, 0.0f, ground.z});
      }
      g.tw.Frames(1);
    }
    const kw::Rect plate = panel->GetComponent<kw::RectTransform>()->GetScreenRect();
    const kw::Rect car = CarOnScreen(*target);
    const kw::Vec2 lo(car.x, car.y), hi(car.x + car.width, car.y + car.height);
    const bool overlaps = plate.x < hi.x && plate.x + plate.width > lo.x && plate.y < hi.y && plate.y + plate.height > lo.y;
    EXPECT_FALSE(overlaps) << "frame " << frame << ": plate at y " << plate.y << ".." << plate.y + plate.height
                           << ", car at y " << lo.y << ".." << hi.y;
    EXPECT_GE(plate.y, 0.0f) << "the plate stays on screen";
    ++judged;
  }
  EXPECT_GT(judged, 20);
 }
}

// The lock frame brackets the scanned car on screen: amber while the scan runs, green on the
// scan card (the plate panel put away under it), gone once the car is pulled over.
TEST(RealScene, TheLockFrameBracketsTheScannedCarUntilItIsPulledOver) {
 for (const kw::Vec2 size : {kw::Vec2(1280, 720), kw::Vec2(720, 1280)}) {
  SCOPED_TRACE(std::to_string(static_cast<int>(size.x)) + "x" + std::to_string(static_cast<int>(size.y)));
  RealGame g;
  kw::Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
  ASSERT_TRUE(g.Click("HUD/MainMenu/PlayButton"));
  g.tw.RunSeconds(3.0);
  kw::GameObject* root = g.Find("LockReticle");
  ASSERT_NE(root, nullptr);
  auto* reticle = root->GetComponent<LockReticle>();
  ASSERT_NE(reticle, nullptr);
  g.tw.Frames(2);
  EXPECT_FALSE(reticle->shown()) << "nothing locked yet";
  AIController* target = g.NearestCarAhead();
  ASSERT_TRUE(target);
  ScanManager::Instance()->caughtTrafficCar(target->gameObject());
  int amber = 0, green = 0;
  for (int frame = 0; frame < 240 && !g.Shown("HUD/ActionPanel"); ++frame) {
    g.tw.Frames(1);
    if (!reticle->shown()) continue;
    (reticle->green() ? green : amber) += 1;
    // Corner 1 sits at the lower left, corner 4 at the upper right.
    const kw::Vec2 a = reticle->corners[0]->GetComponent<kw::RectTransform>()->ScreenPosition();
    const kw::Vec2 b = reticle->corners[3]->GetComponent<kw::RectTransform>()->ScreenPosition();
    const kw::Rect car = CarOnScreen(*target);
    EXPECT_LE(a.x, car.x) << "frame " << frame;
    EXPECT_GE(b.x, car.x + car.width) << "frame " << frame;
    EXPECT_LE(b.y, car.y) << "frame " << frame;
    EXPECT_GE(a.y, car.y + car.height) << "frame " << frame;
    if (reticle->green() && g.Shown("HUD/ScanPanel")) {
      EXPECT_EQ(g.Find("NoPlateParent")->transform().localScale().x, 0.0f) << "the plate goes under the card";
      ASSERT_TRUE(g.Click("HUD/ScanPanel/Buttons/PullOverButton"));
    }
  }
  EXPECT_GT(amber, 10) << "frames the scan ran with the frame amber";
  EXPECT_GT(green, 0) << "frames the scan card showed with the frame green";
  ASSERT_TRUE(g.tw.RunUntil([&] { return g.Shown("HUD/ActionPanel"); }, 900));
  g.tw.Frames(2);
  EXPECT_FALSE(reticle->shown()) << "the pulled-over car is no longer framed";
 }
}

TEST(RealScene, LevelEndPaysAndLoadsTheNextEntry) {
  RealGame g;
  ASSERT_TRUE(g.Click("HUD/MainMenu/PlayButton"));
  UIController* ui = UIController::Instance();
  kw::Ref<UIController> old(ui);
  const int earned = ui->earnedCash;
  ui->OnLevelCompleted_();
  g.tw.Frames(2);
  EXPECT_TRUE(g.Shown("HUD/LevelComplete"));
  EXPECT_EQ(kw::PlayerPrefs::GetInt("currentLevelPref"), 1);

  // The first level's end asks for a rating, over the level-end buttons until it is answered.
  EXPECT_TRUE(g.Shown("HUD/LevelComplete/RateUs/RatePanel"));
  EXPECT_FALSE(g.Shown("HUD/LevelComplete/NoThanksButton"));
  ASSERT_TRUE(g.Click("HUD/LevelComplete/RateUs/RatePanel/Box/Star3"));
  g.tw.RunSeconds(0.4);
  EXPECT_FALSE(g.Shown("HUD/LevelComplete/RateUs/RatePanel"));
  EXPECT_FALSE(g.Shown("HUD/LevelComplete/RateUs/Review")) << "three stars lead to no review";
  EXPECT_EQ(kw::PlayerPrefs::GetInt("RateUsShown"), 1);
  ASSERT_TRUE(g.Click("HUD/LevelComplete/NoThanksButton"));
  ASSERT_TRUE(g.tw.RunUntil([&] { return !old && UIController::Instance(); }, 600));
  g.tw.RunSeconds(2.0);
  EXPECT_EQ(kw::PlayerPrefs::GetInt("cashPref"), earned);
  EXPECT_EQ(UIController::Instance()->cashText->text, std::to_string(earned));
  EXPECT_EQ(g.Find("HUD/Day/DayText")->GetComponent<kw::Text>()->text, "2");
  EXPECT_TRUE(g.Shown("HUD/MainMenu"));
  EXPECT_FALSE(MainGameTutorialController::isMainGameTutorialLevel());
}

}  // namespace
