// Car driving: lane changes with and without the boost, blocked changes that slow down, the
// pull back onto the lane centre, speeds drawn on activation, the race boost.
#include "engine_api/Time.h"
#include "tests/patrol/PatrolFixture.h"

namespace {
// Side ray origins one metre out of the car, looking sideways.
void SideRays(AIController& ai) {
  auto& go = ai.gameObject();
  // Runs for -1 and +1 only. The box from the fixture reaches 1 to each side, so an origin at 1.2
  // lies just outside it and the ray does not start inside its own car. A yaw of 90 times the side
  // turns forward outwards.
  for (int side = -1; side <= 1; side += 2) {
    kw::GameObject* ray = go.world().CreateGameObject(side > 0 ? "R" : "L", &go.transform());
    ray->transform().SetLocalPosition(kw::Vec3(1.2f * side, 0.7f, 0));
    ray->transform().SetLocalEulerAngles(kw::Vec3(0, 90.0f * side, 0));
    (side > 0 ? ai.Right : ai.Left).emplace_back(ray);
  }
}
}  // namespace

using Driving = PatrolFixture;

TEST_F(Driving, LaneChangeTimesAndForwardTravel) {
  struct Row {
    bool boost;
    float phase;     // seconds per phase
    float halfway;   // forward travel at the end of the first phase, beyond |x|
    float total;     // beyond |x|
  } rows[] = {{false, 0.3f, 7.0f, 15.0f}, {true, 0.25f, 12.0f, 25.0f}};
  for (const Row& r : rows) {
    AIController& car = Car("Car", CarType::TrafficCar, kw::Vec3(-8, 0, 0));
    // One lane's width to the left: from -8 the change ends at -12.5. The 4.5 also counts towards
    // the forward travel, so the car ends at z 19.5 without the boost and 29.5 with it.
    car._XPos = -4.5f;
    car.Carspeed = car.OriginalSpeed = 0.0f;  // so it stands still once the change is done
    car.racePressed = r.boost;
    car.StartCoroutine(car.ChangeLaneLerp(car._XPos, -1, true));
    // Read before any time has run, so both flags must be cleared as the coroutine starts.
    EXPECT_FALSE(car.IsActive);
    EXPECT_FALSE(car._ForwardRaycast);
    // The small extra steps just past the end of the phase. The car is still moving then, which is
    // why the next check tolerates a full unit.
    tw.RunSeconds(r.phase + 0.001);
    EXPECT_NEAR(car.transform().position().z, 4.5f + r.halfway, 1.0f);
    tw.RunSeconds(r.phase + 0.05);
    EXPECT_NEAR(car.transform().position().x, -12.5f, 1e-3f);
    EXPECT_NEAR(car.transform().position().z, 4.5f + r.total, 1e-3f);
    EXPECT_TRUE(car._ForwardRaycast);
    // The next row's car starts at the same place, so this one must be out of the way.
    car.gameObject().SetActive(false);
  }
}

TEST_F(Driving, TheMiddleLanePrefersRightThenLeftThenSlowsDown) {
  struct Row {
    bool rightBlocked, leftBlocked;
    float expectX;  // where the car ends; -12.5 when it stays and slows down
  } rows[] = {{false, false, -8.0f}, {true, false, -17.0f}, {true, true, -12.5f}};
  int n = 0;
  for (const Row& r : rows) {
    // Puts the rows at z 0, 100 and 200, so cars left over from earlier rows are not beside the
    // new one.
    const float z = 100.0f * static_cast<float>(n++);
    AIController& car = Car("Car", CarType::TrafficCar, kw::Vec3(-12.5f, 0, z), AIController::LaneType::mid1);
    SideRays(car);
    car.Carspeed = 18.0f;
    // A blocker's near side is at -9, 2.3 from the ray origin at -11.3. The left side mirrors
    // this.
    if (r.rightBlocked) Car("BlockR", CarType::TrafficCar, kw::Vec3(-8.0f, 0, z));
    if (r.leftBlocked) Car("BlockL", CarType::TrafficCar, kw::Vec3(-17.0f, 0, z));
    tw.Frames(1);
    car.changeLane(AIController::LaneType::mid1, TotalLanes::Lane_3);
    // Covers both 0.3 second phases of a change without the boost.
    tw.RunSeconds(0.7);
    EXPECT_NEAR(car.transform().position().x, r.expectX, 1e-3f) << n;
    if (r.rightBlocked && r.leftBlocked) {
      EXPECT_FLOAT_EQ(car.Carspeed, 18.0f);  // the slow-down comes after 3 seconds
      // Brings the total to 3.2 seconds, just past the delay.
      tw.RunSeconds(2.5);
      EXPECT_FLOAT_EQ(car.Carspeed, 12.0f);  // 18 / 1.5, cut to a whole number
      EXPECT_TRUE(car._ForwardRaycast);
    }
  }
}

TEST_F(Driving, ABlockedTwoLaneRoadSlowsDownToo) {
  lanes->_TotalLanes = TotalLanes::Lane_2;
  AIController& car = Car("Car", CarType::TrafficCar, kw::Vec3(-8, 0, 0));
  SideRays(car);
  // 19 / 1.5 is 12.67, so the expected 12 shows that the result is cut; rounding would give 13.
  car.Carspeed = 19.0f;
  Car("Block", CarType::TrafficCar, kw::Vec3(-12.5f, 0, 0));
  tw.Frames(1);
  // From the right lane of two lanes the only neighbour is the middle of the blocked lane at
  // -12.5, so the car has nowhere to go.
  car.changeLane(AIController::LaneType::right, TotalLanes::Lane_2);
  tw.RunSeconds(3.1);
  EXPECT_FLOAT_EQ(car.transform().position().x, -8.0f);
  EXPECT_FLOAT_EQ(car.Carspeed, 12.0f);
}

TEST_F(Driving, ACarOffItsLaneCentreIsPulledBack) {
  AIController& car = Car("Car", CarType::TrafficCar, kw::Vec3(-8.3f, 0, 0));
  // 0.3 off the centre is corrected, with 10 of forward travel on the way; the second car, 0.15
  // off, is left where it is.
  car.LanePositionCheck();
  tw.RunSeconds(0.55);
  EXPECT_FLOAT_EQ(car.transform().position().x, -8.0f);
  EXPECT_FLOAT_EQ(car.transform().position().z, 10.0f);
  AIController& close = Car("Close", CarType::TrafficCar, kw::Vec3(-8.15f, 0, 50));
  close.LanePositionCheck();
  tw.RunSeconds(0.55);
  EXPECT_FLOAT_EQ(close.transform().position().x, -8.15f);
}

TEST_F(Driving, TrafficDrawsWholeSpeedsOnEveryActivation) {
  AIController& car = Car("Car", CarType::TrafficCar, kw::Vec3(-8, 0, 0));
  // The speeds are drawn anew on each activation, so one pass could hit a valid value by luck.
  // Both ends of each range count as valid.
  for (int i = 0; i < 20; ++i) {
    car.gameObject().SetActive(false);
    car.gameObject().SetActive(true);
    EXPECT_GE(car.Carspeed, 15.0f);
    EXPECT_LE(car.Carspeed, 19.0f);
    EXPECT_GE(car.OriginalSpeed, 20.0f);
    EXPECT_LE(car.OriginalSpeed, 24.0f);
    // Casting to int and back changes any value with a fraction, so equality means a whole number.
    EXPECT_EQ(car.Carspeed, static_cast<float>(static_cast<int>(car.Carspeed)));
    EXPECT_EQ(car.OriginalSpeed, static_cast<float>(static_cast<int>(car.OriginalSpeed)));
  }
}

TEST_F(Driving, TheRaceBoostAddsTheCruisingSpeedAndLengthensTheRay) {
  AIController& car = PatrolCar();
  car.Carspeed = 20.0f;
  car.OriginalSpeed = 25.0f;
  car.raycastDistance = 12.0f;
  car.RacePressed();
  // The ray grows at once, by the current speed: 12 + 20. The speed itself needs a moment to reach
  // 20 + 25.
  EXPECT_FLOAT_EQ(car.raycastDistance, 32.0f);
  tw.RunSeconds(0.3);
  EXPECT_FLOAT_EQ(car.Carspeed, 45.0f);
  car.RaceUnpressed();
  tw.RunSeconds(0.3);
  // Release returns the car to its cruising speed of 25, not to the 20 it had before the boost.
  EXPECT_FLOAT_EQ(car.Carspeed, 25.0f);
  EXPECT_FLOAT_EQ(car.raycastDistance, 12.0f);
}
