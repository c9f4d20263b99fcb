/*
 * Spins the object from its own yaw counter, without reading the turned angles back each frame.
 */
#include "patrol/Rotate.h"

#include "engine_api/Time.h"
#include "engine_api/Transform.h"

void Rotate::Start() {
  startAngles_ = transform().eulerAngles();
  yaw_ = startAngles_.y;
}

void Rotate::Update() {
  yaw_ += 100.0f * kw::Time::deltaTime();
  transform().SetRotation(kw::Euler(startAngles_.x, yaw_, startAngles_.z));
}
