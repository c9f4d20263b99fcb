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
  for (kw::ModelRenderer* model : gameObject().GetComponentsInChildren<kw::ModelRenderer>(true)) {
    if (model->model.rfind("person.", 0) != 0) continue;
    model->pose = pose;
    model->poseTime = 0.0f;
  }
}

void FigurePoser::Update() {
  const float dt = kw::Time::deltaTime();
  for (kw::ModelRenderer* model : gameObject().GetComponentsInChildren<kw::ModelRenderer>())
    if (model->model.rfind("person.", 0) == 0) model->poseTime += dt;
}
