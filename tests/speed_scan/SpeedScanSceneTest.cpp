// The speed-scan scene played headless: start, traffic, scan, stops and the objective bar.
#include <gtest/gtest.h>

#include "tests/speed_scan/SpeedScanSceneWorld.h"

TEST(SpeedScanScene, StartsTrafficAndScans) {
  SpeedScanSceneWorld scene(1, {{"comingFromSpash", 1}});
  EXPECT_TRUE(scene.tw.Logged("came here 1"));
  scene.Play();
  scene.tw.RunSeconds(12);
  auto& traffic = SpeedScanSceneWorld::Traffic();
  EXPECT_EQ(traffic._CarPool.size(), 4u);
  EXPECT_EQ(traffic._SpawnedAmount, 2);
  for (auto& line : scene.tw.LinesSince(0))
    if (line.find("rror") != std::string::npos) ADD_FAILURE() << line;
}
