#pragma once
// Keeps a person model's pose cycle running (walk steps, gestures) in game time; a new pose
// starts its cycle from the beginning.
#include "engine_api/Component.h"
#include "engine_api/Model.h"

class FigureClock : public kw::Component {
 public:
  void Update() override;
  // Takes `pose` from its first moment.
  static void SetPose(kw::ModelRenderer& figure, kw::FigurePose pose);
};
