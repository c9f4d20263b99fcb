#pragma once
// The police car that trails the over-speeder at its speed until either is stopped.
#include "frame/SceneSingleton.h"

class PoliceBackup_CS : public SceneSingleton<PoliceBackup_CS> {
 public:
  bool isEnable = true;
  float Carspeed = 30.0f;
  void Update() override;
};
