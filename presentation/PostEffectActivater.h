#pragma once
// Adds the post-processing effect to its camera when the device is roomy enough for it.
#include <string>

#include "engine_api/Component.h"

class PostEffectActivater : public kw::Component {
 public:
  std::string postEffectProfile = "Default";

  void Start() override;
};
