#pragma once
// Lets a figure's animation states set how the figure stands: each state's clip sends "SetPose"
// with the pose's number at its start, and this component puts that pose on every person model of
// the figure and runs the pose's cycle in game time (walk steps, the idle sway).
#include <vector>

#include "engine_api/Component.h"
#include "engine_api/Model.h"

class FigurePoser : public kw::Component {
 public:
  void Awake() override;
  void Update() override;
  void SetPose(kw::FigurePose pose);
  kw::FigurePose pose() const { return pose_; }

 private:
  kw::FigurePose pose_ = kw::FigurePose::Idle;
  std::vector<kw::ModelRenderer*> models_;  // scratch of the walk, kept so a frame allocates nothing
};
