// The scripted motions of an encounter and their end poses.
#include "engine_api/Physics.h"
#include "patrol/ScanManager.h"
#include "tests/patrol/PatrolFixture.h"

namespace {
// Maps the angle to -180 to 180, so a slight turn to the left reads as -10 and not 350.
float Yaw(const AIController& car) {
  float y = kw::EulerAngles(car.transform().rotation()).y;
  return y > 180.0f ? y - 360.0f : y;
}
using Lane = AIController::LaneType;
}  // namespace

using Manoeuvres = PatrolFixture;

TEST_F(Manoeuvres, FollowingAScannedCarEndsBehindIt) {
  struct Row {
    Lane patrol, target;
    float patrolX, targetX;
    float endX;
  } rows[] = {
      {Lane::right, Lane::left, -8.0f, -17.0f, -17.0f},  // two lanes over
      {Lane::mid1, Lane::right, -12.5f, -8.0f, -8.0f},
      {Lane::left, Lane::mid1, -17.0f, -12.5f, -12.5f},
  };
  for (const Row& r : rows) {
    AIController& patrol = Car("Patrol", CarType::PoliceCar, kw::Vec3(r.patrolX, 0, 0), r.patrol);
    AIController& target = Car("Target", CarType::TrafficCar, kw::Vec3(r.targetX, 0, 40), r.target);
    // Leaves the manoeuvre as the only thing that moves the patrol car.
    patrol.Carspeed = 0.0f;
    patrol.SwitchtoTargetCarLane(target);
    tw.RunSeconds(1.4);
    EXPECT_NEAR(patrol.transform().position().x, r.endX, 1e-3f);
    // The follow distance from the fixture is 10, so the car ends at z 30 behind a target at 40.
    EXPECT_NEAR(patrol.transform().position().z, 40.0f - patrol._TargetFollowDistance, 1e-3f);
    EXPECT_NEAR(Yaw(patrol), 0.0f, 1e-3f);
    EXPECT_TRUE(patrol.IsActive);
    // Both cars are switched off because the next row uses the same stretch of road.
    patrol.gameObject().SetActive(false);
    target.gameObject().SetActive(false);
  }
}

TEST_F(Manoeuvres, SameLaneFollowTakesOneSecondThenJumpsAndCloseCarsAreLeft) {
  AIController& patrol = Car("Patrol", CarType::PoliceCar, kw::Vec3(-8, 0, 0));
  AIController& target = Car("Target", CarType::TrafficCar, kw::Vec3(-8, 0, 60));
  patrol.Carspeed = 0.0f;
  patrol.SwitchtoTargetCarLane(target);
  // The two waits straddle one second: up to 0.98 the car approaches 60 - 20 = 40, and by 1.03 it
  // stands at 60 - 10 = 50.
  tw.RunSeconds(0.98);
  EXPECT_LT(patrol.transform().position().z, 40.0f + 0.5f);  // still heading for 2 x 10 behind
  tw.RunSeconds(0.05);
  EXPECT_NEAR(patrol.transform().position().z, 50.0f, 1e-3f);

  AIController& near = Car("Near", CarType::PoliceCar, kw::Vec3(-12.5f, 0, 100), Lane::mid1);
  AIController& close = Car("Close", CarType::TrafficCar, kw::Vec3(-8, 0, 124), Lane::right);
  // Only 24 separate these two along the road, so the call changes neither lane nor position.
  near.SwitchtoTargetCarLane(close);
  tw.RunSeconds(1.5);
  EXPECT_FLOAT_EQ(near.transform().position().x, -12.5f);
  EXPECT_FLOAT_EQ(near.transform().position().z, 100.0f);
}

TEST_F(Manoeuvres, ScannedCarsPullOverToTheirSide) {
  struct Row {
    Lane lane;
    float x;
    float dx;   // in units of _XPos
    float yaw;
  } rows[] = {{Lane::left, -17.0f, 0.5f, -10.0f}, {Lane::right, -8.0f, -0.5f, 10.0f}, {Lane::mid1, -12.5f, 1.5f, -10.0f}};
  for (const Row& r : rows) {
    AIController& car = Car("Car", CarType::TrafficCar, kw::Vec3(r.x, 0, 0), r.lane);
    // Negative, so a positive dx moves left. The left lane ends at -17 - 2.25 = -19.25, the right
    // lane at -8 + 2.25 = -5.75, and the middle at -12.5 - 6.75 = -19.25, the same edge as the
    // left lane.
    car._XPos = -4.5f;
    car._OnPullOver();
    tw.RunSeconds(0.8);
    EXPECT_NEAR(car.transform().position().x, r.x + r.dx * car._XPos, 1e-3f);
    EXPECT_NEAR(car.transform().position().z, 10.0f, 1e-3f);
    EXPECT_NEAR(Yaw(car), r.yaw, 1e-2f);
    EXPECT_FALSE(car.IsActive);
    EXPECT_FALSE(car._ForwardRaycast);
    car.gameObject().SetActive(false);
  }
}

TEST_F(Manoeuvres, APatrolCarInASideLanePullsOverStraightAhead) {
  AIController& patrol = Car("Patrol", CarType::PoliceCar, kw::Vec3(-8, 0, 0));
  // Unlike the scanned cars above, it keeps its x and its heading and only rolls 15 forward.
  patrol._OnPullOver();
  tw.RunSeconds(0.52);
  EXPECT_NEAR(patrol.transform().position().z, 15.0f, 1e-3f);
  EXPECT_FLOAT_EQ(patrol.transform().position().x, -8.0f);
  EXPECT_NEAR(Yaw(patrol), 0.0f, 1e-3f);
}

TEST_F(Manoeuvres, AReleasedCarStopsTurnedAsideWithoutItsCollider) {
  AIController& car = Car("Car", CarType::TrafficCar, kw::Vec3(-8, 0, 30));
  // The fixture creates cars inactive, so without this the later check for false would prove
  // nothing.
  car.IsActive = true;
  car._OnLetGo();
  tw.RunSeconds(0.25);
  EXPECT_NEAR(car.transform().position().z, 40.0f, 1e-3f);
  EXPECT_NEAR(Yaw(car), 20.0f, 1e-2f);
  EXPECT_FALSE(car.IsActive);
  EXPECT_FALSE(car.GetComponent<kw::BoxCollider>()->enabled());
  kw::RaycastHit hit;
  // The ray starts at z 35 and runs 10 forward at a height of 0.7, straight through the place of
  // the car at 40. Missing it shows that the collider is gone for physics queries too.
  EXPECT_FALSE(kw::Physics::Raycast(kw::Vec3(-8, 0.7f, 35), kw::Vec3(0, 0, 1), hit, 10.0f));
}

TEST_F(Manoeuvres, ARamWithNoCountStopsBothCars) {
  AIController& patrol = Car("Patrol", CarType::PoliceCar, kw::Vec3(-8, 0, 0));
  AIController& target = Car("Target", CarType::TrafficCar, kw::Vec3(-17, 0, 20), Lane::left);
  patrol.IsActive = true;
  // The patrol car crosses into the target's lane and ends 5 past it: 20 + 5 = 25.
  patrol._OnRam(0, &target);
  tw.RunSeconds(0.8);
  EXPECT_NEAR(patrol.transform().position().x, -17.0f, 1e-3f);
  EXPECT_NEAR(patrol.transform().position().z, 25.0f, 1e-3f);
  EXPECT_NEAR(Yaw(patrol), 0.0f, 1e-3f);
  EXPECT_FALSE(patrol.IsActive);
  EXPECT_TRUE(tw.Logged("Car Stoped After Ram"));
  target.IsActive = true;
  // The rammed car is given no other car, and it must stop within the call, as no time runs before
  // the check.
  target._OnRam(0, nullptr);
  EXPECT_FALSE(target.IsActive);
}
