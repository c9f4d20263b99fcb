#pragma once
// A spinning ornament: turns about the vertical axis at 100 degrees per second of game time,
// keeping the tilt it had at start.
#include "engine_api/Component.h"
#include "engine_api/Math.h"

class Rotate : public kw::Component {
 public:
  void Start() override;
  void Update() override;

 private:
  kw::Vec3 startAngles_{0, 0, 0};
  float yaw_ = 0.0f;
};
