// The whole patrol scene played headless: level start, traffic, scan, pull-over and outcome.
#include <gtest/gtest.h>

#include "patrol/EnvironmentManager.h"
#include "patrol/GameManager.h"
#include "patrol_hud/UIController.h"
#include "tests/patrol/PatrolSceneWorld.h"

TEST(PatrolScene, StartsTheLevelAndTrafficFlows) {
  PatrolSceneWorld scene({{"fakeLevelPref", 3}, {"currentLevelPref", 2}, {"comingFromSpash", 1}});
  EXPECT_TRUE(scene.tw.Logged("came here 1"));
  ASSERT_NE(LevelScript::Instance(), nullptr);
  ASSERT_NE(PlayerMovement::Active(), nullptr);
  scene.tw.RunSeconds(12);
  auto* spawner = TrafficSpawner::Instance();
  ASSERT_NE(spawner, nullptr);
  EXPECT_EQ(spawner->carPool.size(), 12u);
  EXPECT_GE(spawner->_SpawnedAmount, 3);
  for (auto& line : scene.tw.LinesSince(0))
    if (line.find("rror") != std::string::npos) ADD_FAILURE() << line;
  EXPECT_EQ(scene.tw.ErrorCount(), 0u);
}
