#pragma once
// Switches another object on or off when this component's object is switched on or off,
// optionally after a wall-clock delay.
#include "engine_api/Component.h"

class TurnOnOffOnEnableDisable : public kw::Component {
 public:
  kw::Ref<kw::GameObject> object_;
  bool useOnDisable = false;
  bool onDisableState = false;
  bool useOnEnable = false;
  bool onEnableState = true;
  bool useDelay = false;
  int delayTime = 0;  // milliseconds

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Switch(bool state);
  kw::Task SwitchLater(bool state);
};
