// Traffic: the pool, the lane rotation, the cap, the first and later spawn distances, speeds by
// distance to the patrol car and recycling behind it.
#include <vector>

#include <algorithm>

#include "patrol/ScanManager.h"
#include "patrol/TrafficSpawner.h"
#include "tests/patrol/PatrolFixture.h"

namespace {
kw::Prefab BareTrafficCar() {
  return kw::Prefab("Car_1", [](kw::GameObject& root) {
    root.tag = "TrafficCar";
    auto* ai = root.AddComponent<AIController>();
    ai->_UseRayCast = false;
    root.AddComponent<TrafficAIManager>();
  });
}
}  // namespace

class Traffic : public PatrolFixture {
 protected:
  void SetUpSpawner(int perPrefab, int cap) {
    player = &PatrolCar();
    player->Carspeed = 0.0f;
    player->_UseRayCast = false;
    spawner = level->AddComponent<TrafficSpawner>();
    spawner->_CarPrefabs = {BareTrafficCar()};
    spawner->_CarPerPrefab = perPrefab;
    spawner->_MaxAmountOfCars = cap;
    spawner->_SpawnedDistance = 100.0f;
    spawner->_Player = &player->gameObject();
    script->_TrafficSpawner = spawner;
  }
  // Cars frozen where they were placed, so positions read back as spawned.
  void Freeze() {
    for (auto& ai : spawner->_carsAIRef) ai->IsActive = false;
  }
  AIController* player = nullptr;
  TrafficSpawner* spawner = nullptr;
};

TEST_F(Traffic, LanesRotateAndOnlyTheFirstCarUsesTheStartDistance) {
  SetUpSpawner(4, 4);
  std::vector<kw::Vec3> placed;
  for (int i = 0; i < 4; ++i) {
    ASSERT_TRUE(tw.RunUntil([&] { Freeze(); return spawner->_SpawnedAmount == i + 1; }, 400));
    for (auto& car : spawner->carPool)
      if (car->activeSelf() && static_cast<int>(placed.size()) <= i &&
          std::find(placed.begin(), placed.end(), car->transform().position()) == placed.end()) {
        placed.push_back(car->transform().position());
      }
  }
  ASSERT_EQ(placed.size(), 4u);
  const float lanesX[] = {-8.0f, -17.0f, -12.5f, -8.0f};
  const float distances[] = {100.0f, 150.0f, 150.0f, 150.0f};
  for (int i = 0; i < 4; ++i) {
    EXPECT_FLOAT_EQ(placed[i].x, lanesX[i]) << i;
    EXPECT_NEAR(placed[i].z, distances[i], 0.01f) << i;
  }
}

TEST_F(Traffic, TheCapHoldsUntilACarLeavesTheRoadAndTheLaneAdvancesOnSkips) {
  SetUpSpawner(2, 5);  // a pool of two: the third attempt finds no free car
  tw.RunSeconds(13.9);
  Freeze();
  EXPECT_EQ(spawner->_SpawnedAmount, 2);
  EXPECT_EQ(spawner->carPool.size(), 2u);
  // Two spawns and four skipped attempts: the next lane is the seventh of the rotation (right),
  // where a rotation that stood still on skips would give the third (middle).
  EXPECT_EQ(spawner->laneNumber, 0);
  spawner->DisableCar(spawner->carPool[0].Get());
  EXPECT_EQ(spawner->_SpawnedAmount, 1);
  tw.RunSeconds(2.5);
  Freeze();
  EXPECT_EQ(spawner->_SpawnedAmount, 2);
  EXPECT_FLOAT_EQ(spawner->carPool[0]->transform().position().x, -8.0f);

  SetUpSpawner(3, 2);
  tw.RunSeconds(15);
  EXPECT_EQ(spawner->_SpawnedAmount, 2);
}

TEST_F(Traffic, FarCarsCrawlNearOnesTakeOneCruisingSpeed) {
  SetUpSpawner(1, 1);
  tw.RunUntil([&] { return spawner->_SpawnedAmount == 1; }, 200);
  spawner->StopSpawnLoop();
  AIController& car = *spawner->_carsAIRef[0];
  TrafficAIManager& manager = *spawner->_carsManagerRef[0];
  car.IsActive = false;
  auto at = [&](float z) {
    car.transform().SetPosition(kw::Vec3(-8, 0, z));
    tw.Frames(2);
  };
  at(141);
  EXPECT_FLOAT_EQ(car.Carspeed, 2.0f);
  manager.once = false;
  at(120);  // between 100 and 140: nothing changes
  EXPECT_FLOAT_EQ(car.Carspeed, 2.0f);
  at(99);
  EXPECT_GE(car.Carspeed, 15.0f);
  EXPECT_LE(car.Carspeed, 19.0f);
  EXPECT_EQ(car.Carspeed, static_cast<float>(static_cast<int>(car.Carspeed)));
  at(145);
  EXPECT_FLOAT_EQ(car.Carspeed, 2.0f);
  at(90);  // no second draw in the same activation
  EXPECT_FLOAT_EQ(car.Carspeed, 2.0f);

  at(-51);
  EXPECT_FALSE(car.gameObject().activeSelf());
  EXPECT_EQ(spawner->_SpawnedAmount, 0);
}

TEST_F(Traffic, TrafficSpeedsFollowThePatrolCarAndReturn) {
  SetUpSpawner(3, 3);
  tw.RunSeconds(8);
  ScanManager* scan = tw->CreateGameObject("Scan")->AddComponent<ScanManager>();
  scan->_AIPlayerController = player;
  player->Carspeed = 31.0f;
  spawner->SetSpeedSame();
  for (auto& ai : spawner->_carsAIRef) EXPECT_FLOAT_EQ(ai->Carspeed, 31.0f);
  spawner->SetSpeedBack();
  for (auto& ai : spawner->_carsAIRef) {
    EXPECT_GE(ai->Carspeed, 15.0f);
    EXPECT_LE(ai->Carspeed, 19.0f);
  }
  spawner->disableAllCars();
  for (auto& ai : spawner->_carsAIRef) EXPECT_FALSE(ai->IsActive);
  spawner->EnableCars();
  for (auto& ai : spawner->_carsAIRef) EXPECT_TRUE(ai->IsActive);
}
