#pragma once
// Spins a wheel about its own axes: forward flags turn positively, reverse flags negatively.
#include "engine_api/Component.h"

class RotateTyres : public kw::Component {
 public:
  float speed = 360.0f;  // degrees per second
  bool ForwardX = false, ForwardY = false, ForwardZ = false;
  bool ReverseX = false, ReverseY = false, ReverseZ = false;
  void Update() override;
};
