#pragma once
// A slow-motion zone: the game runs at `time` while this object is on, and at normal speed after.
#include "engine_api/Component.h"

class SlowTime : public kw::Component {
 public:
  float time = 0.5f;

  void OnEnable() override;
  void OnDisable() override;
};
