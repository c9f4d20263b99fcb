// The patrol car's chase steering and the road camera's follow.
#include "engine_api/Input.h"
#include "patrol/SmoothFollow.h"
#include "tests/patrol/PatrolFixture.h"

using Controls = PatrolFixture;

TEST_F(Controls, TheJoystickSteersBetweenTheOuterLanesAndTurnsTheWheel) {
  AIController& car = PatrolCar();
  // With no speed of its own the car is moved by the steering alone.
  car.Carspeed = 0.0f;
  kw::GameObject* wheel = tw->CreateGameObject("Wheel", &car.gameObject().transform());
  movement->steer = wheel;
  movement->_CanControl = false;
  movement->isCarChase = true;
  struct Row {
    float stick, x, roll;
  } rows[] = {{1.0f, -8.0f, -20.0f}, {-1.0f, -17.0f, 20.0f}, {-0.5f, -17.0f, 10.0f}};
  // The rows share one car, so their order matters: the third starts at -17, where the second
  // ended, and shows that half a stick keeps the car at the edge. The wheel's roll is -20 times
  // the stick, so -0.5 gives 10.
  for (const Row& r : rows) {
    kw::Input::InjectAxis("Mouse XInvactor", r.stick);
    tw.RunSeconds(3);
    EXPECT_NEAR(car.transform().position().x, r.x, 1e-3f) << r.stick;
    // Euler angles may come back as 340 for -20, so the roll is normalized before the comparison.
    EXPECT_NEAR(PlayerMovement::NormalizedAngle(wheel->transform().localEulerAngles().z), r.roll, 0.05f) << r.stick;
  }
  // Injected input could outlast this test, so the stick is centred again.
  kw::Input::InjectAxis("Mouse XInvactor", 0);
}

TEST_F(Controls, TheCameraClimbsWhileATargetIsHeldUntilItIsClose) {
  kw::GameObject* lookAt = tw->CreateGameObject("LookAt");
  kw::GameObject* target = tw->CreateGameObject("Target");
  target->transform().SetPosition(kw::Vec3(0, 0, 60));
  auto* camera = tw->CreateGameObject("Camera")->AddComponent<SmoothFollow>();
  camera->height = 5.0f;
  camera->heightDamping = 3.0f;
  camera->rotationDamping = 3.0f;
  camera->_player = lookAt;
  // Lets the damped motion settle 5 up and 10 behind the look-at point before a target is set.
  tw.RunSeconds(4);
  EXPECT_NEAR(camera->transform().position().y, 5.0f, 0.05f);
  EXPECT_NEAR(camera->transform().position().z, -10.0f, 0.05f);
  camera->_Target = target;
  tw.RunSeconds(6);
  EXPECT_NEAR(camera->transform().position().y, 10.0f, 0.1f);
  EXPECT_FLOAT_EQ(camera->x, 1.0f);
  // The target stands at 60, so 20 remain and the camera sinks from 10 back to 5.
  lookAt->transform().SetPosition(kw::Vec3(0, 0, 40));  // within 25 of the target
  tw.RunSeconds(6);
  EXPECT_FLOAT_EQ(camera->x, 2.0f);
  EXPECT_NEAR(camera->transform().position().y, 5.0f, 0.1f);
  camera->_Target.Reset();
  tw.Frames(1);
  EXPECT_FLOAT_EQ(camera->x, 1.0f);
}
