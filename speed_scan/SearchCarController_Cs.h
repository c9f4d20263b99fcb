#pragma once
// The look-around camera of the driver record: while a finger is down the joystick turns the
// camera a little left, right, up and down over the parked car, within a fixed window of angles.
// The scene switches it on only while the record shows.
#include "engine_api/Object.h"
#include "frame/SceneSingleton.h"

namespace kw {
class Camera;
}

class SearchCarController_Cs : public SceneSingleton<SearchCarController_Cs> {
 public:
  float inputX = 0, inputY = 0;
  float rotationX = 0;  // yaw
  float rotationY = 0;  // pitch
  float sensitivity = 1.0f;
  kw::Ref<kw::Camera> Cam;
  bool isControlable = false;

  static constexpr float kMinYaw = -123.0f, kMaxYaw = -65.0f;
  static constexpr float kMinPitch = -2.0f, kMaxPitch = 8.0f;

  void Update() override;
};
