#pragma once
// Makes the outline of its object breathe: the width swells from 0 to 10 and back, a second each
// way, until stopped (a bomb wire once it is cut).
#include "engine_api/Component.h"
#include "engine_api/Effects.h"
#include "engine_api/Object.h"

class OutlineBlinker : public kw::Component {
 public:
  kw::Ref<kw::Outline> myOutline;
  bool startBlinkingOutline = false;  // held, not read
  float elapsedTime = 0.0f;
  float currentOutlineWidth = 0.0f;
  float targetOutlineWidth = 0.0f;

  void OnEnable() override;
  void StopOutline();

 private:
  kw::Coroutine Blink();
  kw::CoroutineHandle blink_;
};
