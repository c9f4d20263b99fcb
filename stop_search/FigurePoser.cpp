/*
 * Turns a SetPose message into a pose on the figure's models, whose poseTime Update then advances
 * frame by frame.
 */
#include "stop_search/FigurePoser.h"

#include "engine_api/GameObject.h"
#include "engine_api/Time.h"

void FigurePoser::Awake() {
  BindMessage("SetPose", [this](const kw::MessageArg& arg) {
    if (const int* p = std::get_if<int>(&arg)) SetPose(static_cast<kw::FigurePose>(*p));
  });
}

void FigurePoser::SetPose(kw::FigurePose pose) {
  pose_ = pose;
  gameObject().GetComponentsInChildren(models_, true);
  for (kw::ModelRenderer* model : models_) {
    // Matches only at the start of the name: "car.person." would be left alone.
    if (model->model.rfind("person.", 0) != 0) continue;
    model->pose = pose;
    // Restarts the cycle, even when the same pose is set again.
    model->poseTime = 0.0f;
  }
}

void FigurePoser::Update() {
  const float dt = kw::Time::deltaTime();
  gameObject().GetComponentsInChildren(models_);
  for (kw::ModelRenderer* model : models_)
    if (model->model.rfind("person.", 0) == 0) model->poseTime += dt;
}
