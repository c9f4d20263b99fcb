#pragma once
// A ray for the physics queries: an origin and a direction.
#include "engine_api/Math.h"

namespace kw {

struct Ray {
  Vec3 origin{0, 0, 0};
  Vec3 direction{0, 0, 1};  // normalised by whoever builds the ray
  Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace kw
