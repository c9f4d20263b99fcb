#pragma once
// Switches the scene's fog on only where the level wants it and the device can afford it.
#include "engine_api/Component.h"

class FogStateController : public kw::Component {
 public:
  bool isUseFog = true;
  // After the quality check has decided.
  int ExecutionOrder() const override { return 10; }
  void Start() override;
};
