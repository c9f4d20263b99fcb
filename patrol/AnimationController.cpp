/*
 * Plays the car body's hit clip when an "OnRam" message arrives; without an animation component
 * the message has no effect.
 */
#include "patrol/AnimationController.h"

void AnimationController::Awake() {
  BindMessage("OnRam", [this](const kw::MessageArg&) { OnRam(); });
}

void AnimationController::Start() { _CarBaseAnimation = GetComponent<kw::Animation>(); }

void AnimationController::OnRam() {
  if (auto* anim = _CarBaseAnimation.Get()) anim->Play("CarHitNew");
}
