#pragma once
// The per-world physics layer: the collision world behind the queries and the trigger pairs.
#include <cstddef>
#include <memory>
#include <vector>

#include "engine_api/Math.h"
#include "engine_api/Ray.h"
#include "engine_api/RaycastHit.h"
#include "engine_api/World.h"

namespace kw {

class Collider;
class Component;
class GameObject;

// The per-world physics layer (engine side). Game code uses Physics, Collider and Rigidbody.
class PhysicsSystem : public Subsystem {
 public:
  PhysicsSystem();
  ~PhysicsSystem() override;
  static PhysicsSystem& Of(World& world);  // installs itself on first use

  void OnPhysicsStep() override;
  void OnObjectDestroyed(GameObject& go) override;
  void OnComponentDisabled(Component& c) override;
  void OnSceneUnloaded() override;

  // Copies every moved transform into the collision world (done before each step and query).
  void SyncTransforms();
  bool Raycast(const Ray& ray, float maxDistance, RaycastHit* hit, int layerMask,
               QueryTriggerInteraction triggers);
  std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                     QueryTriggerInteraction triggers);
  std::vector<Collider*> OverlapBox(const Vec3& center, const Vec3& halfExtents, const Quat& rot,
                                    int layerMask, QueryTriggerInteraction triggers);
  // Trigger pairs currently overlapping (for tests and the debug overlay).
  std::size_t ActivePairCount() const;
  std::size_t ColliderCount() const;
  // Benchmarks: add up the wall time spent inside Bullet (steps, ray and overlap tests, bound
  // updates) while on; off by default, so play pays no clock reads.
  void MeasureBulletTime(bool on);
  double bulletMicros() const;

  // The Bullet side (engine/physics/PhysicsImpl.h): colliders and bodies register there.
  struct Impl;

 private:
  friend struct EngineAccess;
  std::unique_ptr<Impl> impl_;
};

}  // namespace kw
