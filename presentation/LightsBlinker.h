#pragma once
// Alternates two groups of lights (siren bars, warning lamps) on real time, so they keep
// blinking while the game is paused.
#include <vector>

#include "engine_api/Component.h"

class LightsBlinker : public kw::Component {
 public:
  std::vector<kw::Ref<kw::GameObject>> lightsGroup1;
  std::vector<kw::Ref<kw::GameObject>> lightsGroup2;
  float blinkSpeed = 1.0f;  // seconds per phase

  void OnEnable() override;

 private:
  kw::Coroutine Blink();
};
