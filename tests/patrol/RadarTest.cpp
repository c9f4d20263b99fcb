// The radar: when a car can be locked, how far the drag turns and tilts it, what a fast drag does.
#include "engine_api/Input.h"
#include "engine_api/Render.h"
#include "patrol/RaycastMain.h"
#include "patrol/ScanManager.h"
#include "tests/patrol/PatrolFixture.h"

// Drives the radar with injected pointer and mouse-axis input and reads back its lock, aim and
// line. SetUp wires the patrol car, scan manager, radar and one target by hand, and keeps the
// patrol car at speed 0 so that a speed taken from a target stands out. Each test injects input
// first and then steps frames, since the radar reacts during a frame. The injected input is shared
// static state, so TearDown clears it before the next test.
class Radar : public PatrolFixture {
 protected:
  void SetUp() override {
    patrol = &PatrolCar();
    patrol->Carspeed = 0.0f;
    movement->_CanControl = true;
    movement->sensitivity = 0.5f;
    scan = tw->CreateGameObject("Scan")->AddComponent<ScanManager>();
    scan->_AIPlayerController = patrol;
    kw::GameObject* head = tw->CreateGameObject("Radar");
    radar = head->AddComponent<RaycastMain>();
    radar->player = &patrol->gameObject();
    radar->_AIPlayerController = patrol;
    radar->_RaycastMainOrigin = head;
    radar->_LineRenderer = head->AddComponent<kw::LineRenderer>();
    radar->offset = kw::Vec3(0, 1.3f, 0);
    radar->raycastDistance = 60.0f;
    movement->_RaycastMain = head;
    movement->_RaycastMainComponent = radar;
    // At z 20 the target is within the ray's reach of 60.
    target = &Car("Target", CarType::TrafficCar, kw::Vec3(-8, 0, 20));
    tw.Frames(2);
    radar->isRayEnabled = true;
  }
  void TearDown() override {
    kw::Input::InjectPointer(false, 0, 0);
    kw::Input::InjectAxis("Mouse XInvactor", 0);
    kw::Input::InjectAxis("Mouse YInvactor", 0);
  }
  // A turn of -15 degrees is the same as 345, so the angle is normalized before it is compared
  // with signed limits.
  float Yaw() const { return PlayerMovement::NormalizedAngle(radar->transform().localEulerAngles().y); }
  float Pitch() const { return PlayerMovement::NormalizedAngle(radar->transform().localEulerAngles().x); }

  AIController* patrol = nullptr;
  AIController* target = nullptr;
  ScanManager* scan = nullptr;
  RaycastMain* radar = nullptr;
};

TEST_F(Radar, LocksOnlyWithAFingerHeldStillAndNoRace) {
  // Each row that must not lock differs from the first in a single condition, so a failure points
  // to that condition.
  struct Row {
    const char* name;
    bool finger;
    float dragX;
    bool race;
    bool locks;
  } rows[] = {{"held still", true, 0.0f, false, true},
              {"fast swipe", true, 2.5f, false, false},
              {"no finger", false, 0.0f, false, false},
              {"race held", true, 0.0f, true, false}};
  for (const Row& r : rows) {
    // The first row takes a lock, which would carry over into the rows that expect none.
    radar->NullTarget();
    radar->SetLineVisible(true);
    movement->_CanControl = true;
    movement->SetRotation();
    scan->racePressed = r.race;
    kw::Input::InjectPointer(r.finger, 100, 100);
    kw::Input::InjectAxis("Mouse XInvactor", r.dragX);
    tw.Frames(2);
    EXPECT_EQ(radar->gotTarget, r.locks) << r.name;
    EXPECT_EQ(radar->_Target == &target->gameObject(), r.locks) << r.name;
    kw::Input::InjectPointer(false, 100, 100);
    kw::Input::InjectAxis("Mouse XInvactor", 0);
    tw.Frames(1);
  }
}

TEST_F(Radar, ALockPacesThePatrolCarAndADropReturnsItToTheRoad) {
  target->Carspeed = 17.0f;
  kw::Input::InjectPointer(true, 100, 100);
  tw.Frames(2);
  ASSERT_TRUE(radar->gotTarget);
  EXPECT_FLOAT_EQ(patrol->Carspeed, 17.0f);
  EXPECT_FALSE(patrol->_UseRayCast);
  radar->NullTarget();
  EXPECT_FALSE(radar->gotTarget);
  EXPECT_FALSE(scan->_AITargetController);
  EXPECT_TRUE(patrol->_UseRayCast);
  EXPECT_FLOAT_EQ(patrol->Carspeed, patrol->OriginalSpeed);
}

TEST_F(Radar, TheDragTurnsAtMostFifteenDegreesAndTiltsOneToSix) {
  // With the target hidden no lock can form, so only the drag moves the aim.
  target->gameObject().SetActive(false);
  kw::Input::InjectPointer(true, 100, 100);
  kw::Input::InjectAxis("Mouse XInvactor", -1.5f);
  tw.Frames(40);
  EXPECT_NEAR(Yaw(), -15.0f, 1e-3f);
  kw::Input::InjectAxis("Mouse XInvactor", 0);
  kw::Input::InjectAxis("Mouse YInvactor", 1.9f);
  tw.Frames(20);
  // The tilt runs against the drag: a positive Y drag ends at the lower limit 1, a negative one at
  // the upper limit 6.
  EXPECT_NEAR(Pitch(), 1.0f, 1e-3f);
  kw::Input::InjectAxis("Mouse YInvactor", -1.9f);
  tw.Frames(20);
  EXPECT_NEAR(Pitch(), 6.0f, 1e-3f);
  kw::Input::InjectAxis("Mouse YInvactor", 0);
  kw::Input::InjectPointer(false, 100, 100);
  tw.Frames(5);
  EXPECT_NEAR(Yaw(), -15.0f, 1e-3f);  // the aim stays where the finger left it
  EXPECT_NEAR(Pitch(), 6.0f, 1e-3f);
}

TEST_F(Radar, AFastDragRightDropsTheTargetAndBringsTheLineBack) {
  kw::Input::InjectPointer(true, 100, 100);
  tw.Frames(2);
  ASSERT_TRUE(radar->gotTarget);
  // The line is hidden by hand, so its return below can only come from the drop.
  radar->SetLineVisible(false);
  kw::Input::InjectAxis("Mouse XInvactor", -2.5f);  // fast, but to the left
  tw.Frames(1);
  EXPECT_TRUE(radar->gotTarget);
  EXPECT_FALSE(radar->LineVisible());
  // Same size as the drag before, opposite sign: direction alone decides whether the target is
  // dropped.
  kw::Input::InjectAxis("Mouse XInvactor", 2.5f);
  tw.Frames(1);
  EXPECT_FALSE(radar->gotTarget);
  EXPECT_TRUE(radar->LineVisible());
}
