/*
 * Tests the connection gate in simulated time. A check that finds no connection shows the panel,
 * sets the time scale to 0 and ends the polling; from then on only Retry leads to another check.
 * The fixture starts online and lets the first check pass, so its tests begin in the regular
 * ten-second rhythm.
 */
#include "engine_api/Time.h"
#include "patrol_hud/MainGameTutorialController.h"
#include "services/CheckInternet.h"
#include "tests/services/ServicesWorld.h"

class GateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    w = std::make_unique<ServicesWorld>();
    gate = CheckInternet::Instance();
    ASSERT_NE(gate, nullptr);
    panel = gate->PanelToShow.Get();
    ASSERT_NE(panel, nullptr);
    // The first check comes about five seconds after launch, so six seconds put it in the past
    // while the connection is still up.
    w->Seconds(6);
  }
  void Cut() { w->platform().reachability->SetOnline(false); }
  void Restore() { w->platform().reachability->SetOnline(true); }
  std::unique_ptr<ServicesWorld> w;
  CheckInternet* gate = nullptr;
  kw::GameObject* panel = nullptr;
};

TEST_F(GateTest, LosingTheConnectionFreezesWithinTenSecondsAndStopsPolling) {
  EXPECT_EQ(gate->waitTime, 10.0f);
  EXPECT_FALSE(panel->activeSelf());
  Cut();
  // Slightly more than one full interval, so a check falls inside it wherever in the interval the
  // cut happened.
  w->Seconds(10.1);
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_EQ(kw::Time::timeScale(), 0.0f);
  EXPECT_FALSE(gate->Running);
  EXPECT_FALSE(gate->IsNetConnected());
  // Nothing polls until retry: the connection coming back alone changes nothing.
  Restore();
  w->Seconds(30);
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_EQ(kw::Time::timeScale(), 0.0f);
}

TEST_F(GateTest, RetryChecksOnceAfterATenthOfASecond) {
  Cut();
  w->Seconds(10.1);
  ASSERT_TRUE(panel->activeSelf());
  gate->Retry();  // still offline: the panel stays
  w->Seconds(0.2);
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_FALSE(gate->Running);

  Restore();
  gate->Retry();
  EXPECT_TRUE(gate->retryClicked);
  gate->Retry();  // a second press while the check is pending starts nothing
  // Three frames lie within the tenth of a second that Retry waits, so the panel must still be up.
  // The wait runs out even though the time scale is 0.
  w->Frames(3);
  EXPECT_TRUE(panel->activeSelf());
  w->Seconds(0.1);
  EXPECT_FALSE(panel->activeSelf());
  w->Frames(1);
  EXPECT_EQ(kw::Time::timeScale(), 1.0f);
  EXPECT_TRUE(gate->IsNetConnected());
  EXPECT_FALSE(gate->retryClicked);
  EXPECT_EQ(gate->waitTime, 10.0f);
}

TEST(Gate, OfflineAtLaunchFreezesAfterTheFirstCheck) {
  PlatformOptions o;
  o.offline = true;
  ServicesWorld w(o);
  // 4.9 seconds and then 0.2 more enclose the first check at about five seconds.
  w.Seconds(4.9);
  EXPECT_FALSE(CheckInternet::Instance()->PanelToShow->activeSelf());
  w.Seconds(0.2);
  EXPECT_TRUE(CheckInternet::Instance()->PanelToShow->activeSelf());
  EXPECT_EQ(kw::Time::timeScale(), 0.0f);
}

TEST_F(GateTest, TheLessonPausesTheChecksAndTheyResumeAfterIt) {
  MainGameTutorialController::isMainGameTutorialLevel() = true;
  gate->StopChecks();
  Cut();
  w->Seconds(30);
  EXPECT_FALSE(panel->activeSelf());
  MainGameTutorialController::isMainGameTutorialLevel() = false;
  // Clearing the lesson flag is enough: no call restarts the checks, and one must come within a
  // single interval.
  w->Seconds(10.2);
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_EQ(kw::Time::timeScale(), 0.0f);
}
