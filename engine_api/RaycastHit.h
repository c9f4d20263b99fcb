#pragma once
// What a ray query found: the collider, its object and body, the point, normal and distance;
// and whether a query sees triggers.
#include "engine_api/Math.h"

namespace kw {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

enum class QueryTriggerInteraction { Ignore, Collide };

struct RaycastHit {
  Collider* collider = nullptr;
  GameObject* gameObject = nullptr;
  Rigidbody* rigidbody = nullptr;
  Vec3 point{0, 0, 0};
  Vec3 normal{0, 0, 0};
  float distance = 0.0f;
  Transform* transform() const;
};

}  // namespace kw
