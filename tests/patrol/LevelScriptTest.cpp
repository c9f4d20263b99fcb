// Level progress: the shares of each outcome, the half-bar limit of releases without a stop.
#include "patrol/ScanManager.h"
#include "tests/patrol/PatrolFixture.h"

using LevelProgress = PatrolFixture;

TEST_F(LevelProgress, ReleasesWithoutStopFillOnlyTheFirstHalf) {
  script->_LetgoPercent = 0.2f;
  // The limit works on what the bar already shows: at 0.4 a third release still counts and takes
  // it to 0.6, and from there the fourth adds nothing.
  const float expected[] = {0.2f, 0.4f, 0.6f, 0.6f};
  for (float want : expected) {
    ScanManager::ActionOnCar().Invoke(ActionType::LetGo);
    // Longer than the bar's glide, so the final value is read.
    tw.RunSeconds(0.5);
    EXPECT_NEAR(script->scanAmount(), want, 1e-5f);
  }
  EXPECT_TRUE(tw.Logged("Return false"));
}

TEST_F(LevelProgress, EachOutcomeAddsItsShareAndTheBarCanPassOne) {
  script->_LetgoPercent = 0.1f;
  script->_FinePercent = 0.25f;
  script->_ArrestPercent = 0.3f;
  // With an argument scanAmount sets the bar, without one it reads it.
  script->scanAmount(0.6f);  // releases from the scan panel no longer count here
  struct Row {
    ActionType action;
    float after;
  } rows[] = {{ActionType::LetGo, 0.6f}, {ActionType::PulledOverLetGo, 0.7f}, {ActionType::Fine, 0.95f},
              {ActionType::Arrest, 1.25f}};
  // The shares add up over the rows: 0.6 stays, then 0.1, 0.25 and 0.3 lead to 1.25 without being
  // clamped at 1.
  for (const Row& r : rows) {
    ScanManager::ActionOnCar().Invoke(r.action);
    tw.RunSeconds(0.5);
    EXPECT_NEAR(script->scanAmount(), r.after, 1e-5f) << static_cast<int>(r.action);
  }
}

TEST_F(LevelProgress, TheBarGlidesOverFourTenthsOfASecond) {
  script->_FinePercent = 0.4f;
  ScanManager::ActionOnCar().Invoke(ActionType::Fine);
  // Halfway through the glide the bar must have left 0 but not yet arrived.
  tw.RunSeconds(0.2);
  EXPECT_GT(script->scanAmount(), 0.1f);
  EXPECT_LT(script->scanAmount(), 0.35f);
  tw.RunSeconds(0.3);
  EXPECT_FLOAT_EQ(script->scanAmount(), 0.4f);
}

TEST_F(LevelProgress, TwoOutcomesInsideOneGlideLoseNothing) {
  script->_FinePercent = 0.25f;
  script->_ArrestPercent = 0.3f;
  ScanManager::ActionOnCar().Invoke(ActionType::Fine);
  // Three frames in, the first glide is still under way. The second must build on the full 0.25
  // and not on the value shown at that moment, or the sum would fall short of 0.55.
  tw.Frames(3);
  ScanManager::ActionOnCar().Invoke(ActionType::Arrest);
  tw.RunSeconds(0.6);
  EXPECT_NEAR(script->scanAmount(), 0.55f, 1e-5f);
}
