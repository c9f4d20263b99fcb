#pragma once
// A mission's sky and fog, applied when its root starts: the sky material of the chosen look
// (from ReferenceManagerStory), then the fog colour and its start and end distances.
#include "engine_api/Component.h"
#include "engine_api/Math.h"
#include "patrol/SkyboxRequired.h"

class ChangeSkyboxStory : public kw::Component {
 public:
  SkyboxRequired skyboxRequired = SkyboxRequired::cityDay;
  kw::Color fogColor{0.7f, 0.75f, 0.8f, 1.0f};
  int fogStart = 40;   // world units
  int fogEnd = 300;

  void Start() override;
};
