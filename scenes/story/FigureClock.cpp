/*
 * Adds each update's game-time delta to the sibling model's pose time; a pose change zeroes it.
 */
#include "scenes/story/FigureClock.h"

#include "engine_api/GameObject.h"
#include "engine_api/Time.h"

void FigureClock::Update() {
  if (auto* model = GetComponent<kw::ModelRenderer>()) model->poseTime += kw::Time::deltaTime();
}

void FigureClock::SetPose(kw::ModelRenderer& figure, kw::FigurePose pose) {
  figure.pose = pose;
  figure.poseTime = 0.0f;
}
