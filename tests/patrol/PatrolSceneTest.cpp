// The whole patrol scene played headless: level start, traffic, scan, pull-over and outcome.
#include <gtest/gtest.h>

#include "engine_api/RefHelpers.h"

#include "patrol/EnvironmentManager.h"
#include "patrol/GameManager.h"
#include "patrol_hud/UIController.h"
#include "tests/patrol/PatrolSceneWorld.h"

// Plays the patrol scene headless from stored preferences and checks what reached the singletons'
// fields, the HUD panels, the preference store and the log. The PatrolSceneWorld must exist before
// Instance() or Active() is asked for anything, because those objects belong to the scene it
// builds. Tests that need progress step simulated time, either by a fixed number of seconds or
// until a condition holds, while the level-start test reads the state straight after loading.
TEST(PatrolScene, StartsTheLevelAndTrafficFlows) {
  PatrolSceneWorld scene({{"fakeLevelPref", 3}, {"currentLevelPref", 2}, {"comingFromSpash", 1}});
  EXPECT_TRUE(scene.tw.Logged("came here 1"));
  ASSERT_NE(LevelScript::Instance(), nullptr);
  ASSERT_NE(PlayerMovement::Active(), nullptr);
  scene.tw.RunSeconds(16);
  // The car has driven onto the patch ahead, which sent the one it started on forward.
  EXPECT_EQ(scene.tw.CountLogged("PatchShifted"), 1u);
  auto* env = EnvironmentManager::Instance();
  EXPECT_GT(env->_PatchB->transform().position().z, env->_PatchA->transform().position().z);
  auto* spawner = TrafficSpawner::Instance();
  ASSERT_NE(spawner, nullptr);
  EXPECT_EQ(spawner->carPool.size(), 12u);
  EXPECT_GE(spawner->_SpawnedAmount, 3);
  // Leaving out the first letter matches both "Error" and "error". Each matching line is reported
  // by its text, which the bare count below cannot give.
  for (auto& line : scene.tw.LinesSince(0))
    if (line.find("rror") != std::string::npos) ADD_FAILURE() << line;
  EXPECT_EQ(scene.tw.ErrorCount(), 0u);
}

TEST(PatrolScene, TheFirstMovedPatchJoinsTheRoadWithoutAGapInEveryEnvironment) {
  struct Row {
    int catalogueEntry;
    float patchLength;
  } rows[] = {{2, 378.6482f}, {3, 359.68f}};  // city by night, desert
  for (const Row& r : rows) {
    PatrolSceneWorld scene({{"fakeLevelPref", 3}, {"currentLevelPref", r.catalogueEntry}});
    ASSERT_TRUE(scene.tw.RunUntil([&] { return scene.tw.CountLogged("PatchShifted") == 1u; }, 3000));
    auto* env = EnvironmentManager::Instance();
    const float a = env->_PatchA->transform().position().z;
    const float b = env->_PatchB->transform().position().z;
    EXPECT_NEAR(b, a + r.patchLength, 1e-2f) << "catalogue entry " << r.catalogueEntry;
    // _ZPos must already hold the place of the next move. With A at 0 in the desert, B stands at
    // 359.68 and _ZPos at 719.36; a wrong value here would open a gap or overlap at the second
    // move.
    EXPECT_NEAR(env->_ZPos, b + r.patchLength, 1e-2f);
  }
}

namespace {
using kw::Shown;
}  // namespace

TEST(PatrolScene, ScanPullOverAndArrestFillTheBar) {
  PatrolSceneWorld scene({{"fakeLevelPref", 3}, {"currentLevelPref", 2}});
  scene.Play();
  TrafficAIManager* car = nullptr;
  // The condition assigns car as it tests it, so the pointer is set once the wait succeeds.
  ASSERT_TRUE(scene.tw.RunUntil([&] { return (car = scene.CarAhead()) != nullptr; }, 1200));
  auto* scan = ScanManager::Instance();
  auto* hud = UIController::Instance();
  scene.Lock(*car);
  scene.tw.RunSeconds(2.0);
  ASSERT_TRUE(Shown(hud->onScanPanel));
  EXPECT_FALSE(PlayerMovement::Active()->_CanControl);
  // The count is read before the pull-over starts, so the loop gives as many warnings as this
  // driver drew; at zero it does nothing.
  const int warnings = scan->_PullOverCount;
  scan->_CheckPullOver();
  for (int i = 0; i < warnings; ++i) {
    // The wait outlasts the previous warning's text, which ScanFlowTest sees shown at 1.4 s and
    // gone at 1.6 s.
    scene.tw.RunSeconds(1.6);
    scan->_UsePA();
  }
  ASSERT_TRUE(scene.tw.RunUntil([&] { return Shown(hud->actionPanel); }, 600));
  EXPECT_TRUE(car->isCaught);
  LevelScript::Instance()->_ArrestPercent = 0.35f;  // this arrest does not finish the level
  scan->onArrestSuspect();
  scene.tw.RunSeconds(3.5);
  // Taken off the road (the pool may already have sent it ahead again).
  EXPECT_FALSE(car->isCaught);
  EXPECT_GT(car->transform().position().z, PlayerMovement::Active()->transform().position().z);
  // The bar starts empty, so a single arrest leaves it at exactly 0.35.
  EXPECT_FLOAT_EQ(LevelScript::Instance()->scanAmount(), LevelScript::Instance()->_ArrestPercent);
  EXPECT_TRUE(Shown(hud->gameplayPanel));
  EXPECT_TRUE(PlayerMovement::Active()->_CanControl);
  EXPECT_EQ(scene.tw.ErrorCount(), 0u);
}

TEST(PatrolScene, LevelStartShowsTheHandsOnceAndTheLessonOnlyOnTheFirstLevel) {
  struct Row {
    int fakeLevel, index;
    bool handsStored;
    bool hands, lesson;
  } rows[] = {{0, 0, false, false, true}, {2, 2, false, true, false}, {3, 3, true, false, false}};
  for (const Row& r : rows) {
    std::map<std::string, kw::PrefValue> stored = {{"fakeLevelPref", r.fakeLevel}, {"currentLevelPref", r.index}};
    if (r.handsStored) stored["UpgradeHandShown"] = 1;
    PatrolSceneWorld scene(stored);
    auto* game = GameManager::Instance();
    ASSERT_FALSE(game->upgrageBttnHand.empty());
    EXPECT_EQ(game->upgrageBttnHand[0]->activeSelf(), r.hands) << r.index;
    // The flag depends on the index, not on r.hands: index 2 writes it while showing the hand,
    // index 3 already had it stored, and index 0 leaves it unset.
    EXPECT_EQ(kw::PlayerPrefs::GetInt("UpgradeHandShown"), r.index != 0 ? 1 : 0);
    EXPECT_EQ(game->tutorialManager->activeSelf(), r.lesson) << r.index;
    EXPECT_TRUE(scene.tw.Logged("came here 2"));  // not coming from the launch
    EXPECT_EQ(kw::PlayerPrefs::GetInt("comingFromSpash"), 0);
    EXPECT_EQ(game->levelContent->name, "Level_" + std::to_string(r.index) + "(Clone)");
  }
}
