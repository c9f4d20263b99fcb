#pragma once
// The level content's choice of environment, sky and fog.
#include "engine_api/Math.h"
#include "frame/SceneSingleton.h"
#include "patrol/SkyboxRequired.h"

class ChangeSkybox : public SceneSingleton<ChangeSkybox> {
 public:
  SkyboxRequired skyboxRequired = SkyboxRequired::cityDay;
  kw::Color fogColor{0.7f, 0.75f, 0.8f, 1.0f};
  int fogStart = 60;
  int fogEnd = 380;
  void Start() override;
};
