#pragma once
// An axis-aligned box in world space: what a collider covers (Collider::bounds).
#include "engine_api/Math.h"

namespace kw {

// Axis-aligned box in world space.
struct Bounds {
  Vec3 center{0, 0, 0};
  Vec3 extents{0, 0, 0};  // half size
  Vec3 min() const { return center - extents; }
  Vec3 max() const { return center + extents; }
  Vec3 size() const { return extents * 2.0f; }
  bool Contains(const Vec3& p) const;
};

}  // namespace kw
