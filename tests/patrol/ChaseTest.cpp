// The chase level on the real scene: the offer, the pursuit speeds and slow motion, the hits that
// end it, a declined offer, and the catch that completes the level.
#include "engine_api/RefHelpers.h"
#include "engine_api/Time.h"
#include "patrol/ChaseAIManager.h"
#include "patrol/SmoothFollow.h"
#include "patrol_hud/UIController.h"
#include "tests/patrol/PatrolSceneWorld.h"

namespace {
using kw::Shown;

// Each test starts with the chase level already playing and the runaway looked up from the level
// script.
class Chase : public ::testing::Test {
 protected:
  // The preferences must be in place before Play. The stored 6 and 4 are also what the last test
  // counts up from.
  Chase() : scene({{"fakeLevelPref", 6}, {"currentLevelPref", 4}}) {
    scene.Play();
    runaway = LevelScript::Instance()->_CarToChaseRef.Get();
  }
  // The time scale is static state, so a test that ends during slow motion could otherwise hand
  // 0.3 to the next one.
  ~Chase() override { kw::Time::SetTimeScale(1.0f); }
  // Dereferences without a check, so it may be used only once the runaway was found.
  AIController& Runaway() { return *runaway->GetComponent<AIController>(); }
  AIController& Patrol() { return *ScanManager::Instance()->_AIPlayerController; }
  bool Offered() { return Shown(UIController::Instance()->chaseButton); }

  PatrolSceneWorld scene;
  kw::GameObject* runaway = nullptr;
};
}  // namespace

TEST_F(Chase, TheRunawayStartsBehindAndIsOfferedOnceFortyAhead) {
  ASSERT_NE(runaway, nullptr);
  EXPECT_NEAR(runaway->transform().position().z, Patrol().transform().position().z - 15.0f, 1.0f);
  // One lane over, so its overtaking passes beside the patrol car rather than through it.
  EXPECT_NEAR(runaway->transform().position().x, Patrol().transform().position().x + 4.5f, 0.5f);
  EXPECT_FALSE(RaycastMain::Instance()->isRayEnabled);
  EXPECT_FALSE(PlayerMovement::Active()->_CanControl);
  // No race button during the chase, and no "HOLD TO RACE" label without it.
  EXPECT_FALSE(Shown(UIManager::Instance()->_RaceBttn));
  EXPECT_FALSE(Shown(ScanManager::Instance()->raceBttn));
  // The wait has a limit, so an offer that never comes fails here instead of hanging the run.
  ASSERT_TRUE(scene.tw.RunUntil([&] { return Offered(); }, 1200));
  // The runaway starts about 15 behind and must pass and pull away before the gap exceeds 40. The
  // upper bound of 42 allows for the little it gains before the offer is noticed.
  const float d = kw::Distance(runaway->transform().position(), Patrol().transform().position());
  EXPECT_GT(d, 40.0f);
  EXPECT_LT(d, 42.0f);
  EXPECT_FLOAT_EQ(Runaway().Carspeed, 25.0f);
  EXPECT_TRUE(Shown(ChaseAIManager::Instance()->chaseText));
  // Hidden by hand, so that a repeated offer would become visible again during the next 2 seconds.
  UIController::Instance()->chaseButton->SetActive(false);
  scene.tw.RunSeconds(2);
  EXPECT_FALSE(Offered());  // no second offer
}

TEST_F(Chase, AcceptingSlowsTimeAndTheFourthTrafficHitEndsIt) {
  ASSERT_TRUE(scene.tw.RunUntil([&] { return Offered(); }, 1200));
  UIController::Instance()->CarChaseStart();  // what the chase reward runs
  EXPECT_FALSE(Shown(ChaseAIManager::Instance()->chaseText));
  EXPECT_FLOAT_EQ(Runaway().Carspeed, 37.0f);
  EXPECT_FLOAT_EQ(Patrol().Carspeed, 40.0f);
  EXPECT_TRUE(PlayerMovement::Active()->isCarChase);
  // Slow motion does not start with the acceptance: the scale is still 1 after the first wait of
  // 0.7 and has dropped to 0.3 after a further 0.3.
  scene.tw.RunSeconds(0.7);
  EXPECT_FLOAT_EQ(kw::Time::timeScale(), 1.0f);
  scene.tw.RunSeconds(0.3);
  EXPECT_FLOAT_EQ(kw::Time::timeScale(), 0.3f);

  auto* traffic = TrafficSpawner::Instance()->carPool[0].Get();
  for (int hit = 1; hit <= 4; ++hit) {
    // Reports the hit directly, so the count does not depend on the cars really meeting on the
    // road.
    Patrol().SpeedLerp(*traffic);
    // Hits 1 to 3 leave the chase running and hit 4 ends it, as hit < 4 first becomes false there.
    EXPECT_EQ(PlayerMovement::Active()->isCarChase, hit < 4) << hit;
  }
  EXPECT_FLOAT_EQ(kw::Time::timeScale(), 1.0f);
  EXPECT_FLOAT_EQ(Runaway().Carspeed, 100.0f);
  // The patrol car needs this time to get back to the spawn point's lane; the controls and the
  // race button are checked after it.
  scene.tw.RunSeconds(1);
  EXPECT_FLOAT_EQ(Patrol().OriginalSpeed, 25.0f);
  EXPECT_NEAR(Patrol().transform().position().x, LevelScript::Instance()->_PlayerSpawnPos->transform().position().x, 0.01f);
  EXPECT_TRUE(RaycastMain::Instance()->isRayEnabled);
  EXPECT_TRUE(PlayerMovement::Active()->_CanControl);
  EXPECT_TRUE(Shown(UIManager::Instance()->_RaceBttn));
}

TEST_F(Chase, ADeclinedOfferLeavesAPatrolAtNormalSpeed) {
  ASSERT_TRUE(scene.tw.RunUntil([&] { return Offered(); }, 1200));
  // Called without CarChaseStart before it, so ending must also work for a chase that was offered
  // but never begun.
  PlayerMovement::Active()->CarChaseEnd();
  EXPECT_FALSE(Shown(ChaseAIManager::Instance()->chaseText));  // the offer's words go with it
  EXPECT_TRUE(Shown(UIManager::Instance()->_RaceBttn));
  EXPECT_TRUE(Shown(ScanManager::Instance()->raceBttn));
  EXPECT_FLOAT_EQ(Runaway().Carspeed, 100.0f);
  EXPECT_FLOAT_EQ(Patrol().Carspeed, 25.0f);
  EXPECT_FLOAT_EQ(kw::Time::timeScale(), 1.0f);
  EXPECT_TRUE(RaycastMain::Instance()->isRayEnabled);
  // At 100 against 25 the runaway keeps widening a gap that was over 40 when the offer came.
  scene.tw.RunSeconds(12);
  EXPECT_FALSE(runaway->activeSelf());  // escaped beyond 250
}

TEST_F(Chase, AnOfferLeftToRunOutEndsTheChaseLikeADecline) {
  ASSERT_TRUE(scene.tw.RunUntil([&] { return Offered(); }, 1200));
  // Needs the wait above first: before the offer appears this condition is already true and would
  // prove nothing.
  ASSERT_TRUE(scene.tw.RunUntil([&] { return !Offered(); }, 1200));
  EXPECT_FALSE(Shown(ChaseAIManager::Instance()->chaseText));
  EXPECT_FLOAT_EQ(Runaway().Carspeed, 100.0f);
  EXPECT_TRUE(RaycastMain::Instance()->isRayEnabled);
  EXPECT_TRUE(PlayerMovement::Active()->_CanControl);
  EXPECT_TRUE(Shown(UIManager::Instance()->_RaceBttn));
  EXPECT_FLOAT_EQ(kw::Time::timeScale(), 1.0f);
}

TEST_F(Chase, DrawingLevelCatchesTheRunawayAndCompletesTheLevelEightSecondsLater) {
  ASSERT_TRUE(scene.tw.RunUntil([&] { return Offered(); }, 1200));
  UIController::Instance()->CarChaseStart();  // what the chase reward runs
  // The moment of the catch depends on how the two cars drive, so the test waits for its log line
  // and not for a fixed time.
  ASSERT_TRUE(scene.tw.RunUntil([&] { return scene.tw.Logged("ChaseLevelEnd"); }, 3000));
  EXPECT_TRUE(scene.tw.Logged("CarChaseEnd"));
  EXPECT_FLOAT_EQ(kw::Time::timeScale(), 1.0f);
  EXPECT_FALSE(Runaway().IsActive);
  // The two waits straddle the eight seconds: after 7.9 the stored level is still 6, after 8.1 it
  // is 7, and currentLevelPref has gone from 4 to 5.
  scene.tw.RunSeconds(7.9);
  EXPECT_EQ(kw::PlayerPrefs::GetInt("fakeLevelPref"), 6);
  scene.tw.RunSeconds(0.2);
  EXPECT_EQ(kw::PlayerPrefs::GetInt("fakeLevelPref"), 7);
  EXPECT_EQ(kw::PlayerPrefs::GetInt("currentLevelPref"), 5);
}

