// The stops of the speed-scan loop in the real scene: the pull-over bands by distance, the
// spike, the judged stops filling the bar, and the reset of the road.
#include <gtest/gtest.h>

#include <cmath>

#include "speed_scan/CameraFollow_CS.h"
#include "tests/speed_scan/SpeedScanSceneWorld.h"

namespace {
struct StopOutcome {
  float stoppedGap = -1;  // patrol car z minus car z once the car stood still
  bool record = false;
  bool bumped = false;
  std::string getAwayLine;
};

StopOutcome PullOverAtDistance(float distance, bool ahead = false) {
  SpeedScanSceneWorld scene(3);
  scene.Play();
  auto& actions = SpeedScanSceneWorld::Actions();
  StopOutcome out;
  if (ahead) {
    const float pz = actions._Player->transform().position().z;
    EXPECT_TRUE(scene.tw.RunUntil([&] {
      TrafficAI_Cs* car = SpeedScanSceneWorld::Traffic()._CarToPullOver.Get();
      return car && car->transform().position().z > pz + 12;
    }, 3000));
    actions.PullOver();
  } else {
    EXPECT_TRUE(scene.PullOverAt(distance));
  }
  // A car that gets away is retired by the road reset: hold it by Ref, never by a raw pointer
  // across frames.
  kw::Ref<TrafficAI_Cs> car = SpeedScanSceneWorld::Traffic()._CarToPullOver;
  float lastZ = 1e9f;
  int still = 0;
  auto* pc = PlayerController_CS::Instance();
  for (int frame = 0; frame < 900; ++frame) {
    scene.tw.Frames(1);
    out.bumped = out.bumped || pc->isBodyMoving;
    if (kw::Shown(SpeedScanSceneWorld::Screen()._PullOverPopUp)) {
      out.record = true;
      break;
    }
    if (kw::Text* line = SpeedScanSceneWorld::Screen().MoodLine(3);
        line && line->gameObject().activeInHierarchy())
      out.getAwayLine = line->text;
    if (!car) continue;
    const float z = car->transform().position().z;
    if (out.stoppedGap < 0 && actions.stopRunning() && std::fabs(z - lastZ) < 1e-4f && ++still == 5)
      out.stoppedGap = actions._Player->transform().position().z - z;
    if (std::fabs(z - lastZ) >= 1e-4f) still = 0;
    lastZ = z;
  }
  // A get-away skips the record and the bar and resets the road.
  if (!out.record) {
    EXPECT_TRUE(scene.tw.RunUntil([] { return kw::Shown(SpeedScanSceneWorld::Screen()._ActionUI); },
                                  900));
  }
  EXPECT_FLOAT_EQ(SpeedScanSceneWorld::Bar(), 0.0f);
  return out;
}
}  // namespace

TEST(SpeedScanStops, PullOverBandsByDistance) {
  const StopOutcome close = PullOverAtDistance(10);
  EXPECT_TRUE(close.bumped);
  EXPECT_TRUE(close.record);

  const StopOutcome skid = PullOverAtDistance(20);
  EXPECT_FALSE(skid.bumped);
  EXPECT_TRUE(skid.record);
  EXPECT_NEAR(skid.stoppedGap, 10.0f, 1.0f);

  const StopOutcome far = PullOverAtDistance(35);
  EXPECT_TRUE(far.record);
  EXPECT_NEAR(far.stoppedGap, 30.0f, 1.0f);

  const StopOutcome early = PullOverAtDistance(45);
  EXPECT_FALSE(early.record);
  EXPECT_EQ(early.getAwayLine, TrafficAI_Cs::kEarlyPullOverLine);

  const StopOutcome late = PullOverAtDistance(0, true);
  EXPECT_FALSE(late.record);
  EXPECT_EQ(late.getAwayLine, "You pulled over late, the car got away!");
}
