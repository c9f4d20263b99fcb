#pragma once
// A car body's hit animation, triggered from scene data.
#include "engine_api/Animation.h"
#include "engine_api/Component.h"
#include "engine_api/Object.h"

class AnimationController : public kw::Component {
 public:
  kw::Ref<kw::Animation> _CarBaseAnimation;
  kw::Ref<kw::Animation> _CarHit;  // held by the scene, not played by code
  void Awake() override;
  void Start() override;
  void OnRam();
};
