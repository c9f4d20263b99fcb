#pragma once
// Collision queries and trigger volumes of the game world: box colliders, an optional rigid body
// (kinematic by default, dynamic on request), ray casts. The collision work is done by Bullet
// inside the engine; nothing here exposes it.
//
// Rules the game relies on:
// - A disabled collider, or one on an object not active in the scene, takes part in nothing.
// - Trigger pairs: a pair of overlapping colliders where at least one is a trigger and at least
//   one side has a Rigidbody (on its object or an ancestor). Enter at the first step of the
//   overlap, stay every step while it lasts, exit when it ends, also when a side is disabled,
//   deactivated or destroyed. Both sides are told: every component of the collider's object, and
//   of the body's object when that is an ancestor. Colliders of one body never pair.
// - Each physics step (0.02 s of game time) first copies the transforms in; ray casts also see
//   poses written since the last step.
// - Rays ignore triggers unless asked, honour layer masks, ignore colliders that contain the
//   origin, and a ray with a zero direction or no length hits nothing.
//
// Each class has its own header (Collider, BoxCollider, Rigidbody, Ray, RaycastHit, LayerMask,
// Bounds, PhysicsSystem); this one holds the queries and brings them all.
#include <limits>
#include <vector>

#include "engine_api/Bounds.h"
#include "engine_api/BoxCollider.h"
#include "engine_api/Collider.h"
#include "engine_api/LayerMask.h"
#include "engine_api/Math.h"
#include "engine_api/PhysicsSystem.h"
#include "engine_api/Ray.h"
#include "engine_api/RaycastHit.h"
#include "engine_api/Rigidbody.h"

namespace kw {

// Queries on the current world's physics.
class Physics {
 public:
  static constexpr float Infinity = std::numeric_limits<float>::infinity();
  static bool Raycast(const Vec3& origin, const Vec3& direction, float maxDistance = Infinity,
                      int layerMask = LayerMask::Everything,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
  static bool Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit,
                      float maxDistance = Infinity, int layerMask = LayerMask::Everything,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity,
                      int layerMask = LayerMask::Everything,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
  // Every hit along the ray, nearest first.
  static std::vector<RaycastHit> RaycastAll(
      const Vec3& origin, const Vec3& direction, float maxDistance = Infinity,
      int layerMask = LayerMask::Everything,
      QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
  // Colliders whose boxes overlap the given world box.
  static std::vector<Collider*> OverlapBox(
      const Vec3& center, const Vec3& halfExtents, const Quat& rotation = Quat(1, 0, 0, 0),
      int layerMask = LayerMask::Everything,
      QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
  static Vec3 gravity();
  static void SetGravity(const Vec3& g);  // default (0, -9.81, 0)
};

}  // namespace kw
