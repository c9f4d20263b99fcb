#pragma once
// The game's one collider shape: a box on an object (cars, markers, trigger zones).
#include "engine_api/Collider.h"
#include "engine_api/Math.h"

namespace kw {

// A box of `size` around `center`, both in the object's local space (scaled by the transform).
class BoxCollider : public Collider {
 public:
  ColliderVec3 center{0, 0, 0};
  ColliderVec3 size{1, 1, 1};
  bool ContainsPoint(const Vec3& worldPoint) const override;
};

}  // namespace kw
