/*
 * Reads the camera's local angles back each frame, adds joystick input when allowed, and clamps
 * the result even without input.
 */
#include "speed_scan/SearchCarController_Cs.h"

#include "engine_api/Camera.h"
#include "engine_api/Input.h"
#include "engine_api/Math.h"
#include "engine_api/Transform.h"

namespace {
// Brings an angle into -180 to 180 to match the signed limits. A yaw of 270 becomes -90, inside
// the window; left raw it would clamp to -65.
float Signed(float degrees) {
  while (degrees > 180.0f) degrees -= 360.0f;
  while (degrees < -180.0f) degrees += 360.0f;
  return degrees;
}
}  // namespace

void SearchCarController_Cs::Update() {
  kw::Camera* cam = Cam.Get();
  if (!cam) return;
  kw::Transform& t = cam->transform();
  const kw::Vec3 euler = t.localEulerAngles();
  rotationX = Signed(euler.y);
  rotationY = Signed(euler.x);
  if (kw::Input::pointerHeld() && isControlable) {
    inputX = kw::Input::GetAxis("Mouse XInvactor");
    inputY = kw::Input::GetAxis("Mouse YInvactor");
    rotationX = Signed(euler.y + inputX * sensitivity);
    rotationY = Signed(euler.x - inputY * sensitivity);
  }
  rotationX = kw::Mathf::Clamp(rotationX, kMinYaw, kMaxYaw);
  rotationY = kw::Mathf::Clamp(rotationY, kMinPitch, kMaxPitch);
  t.SetLocalRotation(kw::Euler(rotationY, rotationX, 0));
}
