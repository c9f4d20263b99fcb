#pragma once
// Keeps its object at a fixed offset from another object (position only).
#include "engine_api/Component.h"
#include "engine_api/GameObject.h"
#include "engine_api/Math.h"
#include "engine_api/Object.h"

class FollowScript : public kw::Component {
 public:
  kw::Ref<kw::GameObject> parentTransform;
  kw::Vec3 offset{0, -13, 0};
  void LateUpdate() override;
};
