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
#include <cstdint>
#include <limits>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine_api/FieldSink.h"
#include "engine_api/Component.h"
#include "engine_api/Math.h"
#include "engine_api/World.h"

namespace kw {

class Rigidbody;
class PhysicsSystem;

struct Ray {
  Vec3 origin{0, 0, 0};
  Vec3 direction{0, 0, 1};  // normalised by whoever builds the ray
  Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

// Axis-aligned box in world space.
struct Bounds {
  Vec3 center{0, 0, 0};
  Vec3 extents{0, 0, 0};  // half size
  Vec3 min() const { return center - extents; }
  Vec3 max() const { return center + extents; }
  Vec3 size() const { return extents * 2.0f; }
  bool Contains(const Vec3& p) const;
};

// Collider settings that code may change at any time (the box, the trigger flag). They read and
// assign like the plain value; an assignment that changes the value is counted, so the physics
// layer looks at these settings again only after some collider's changed, not before every ray.
// Only whole-value assignment exists (no `size.x = ...`), so no change goes unnoticed.
void NoteColliderSettingEdit();
std::uint64_t ColliderSettingEdits();

class ColliderFlag {
 public:
  ColliderFlag(bool v = false) : value_(v) {}
  ColliderFlag(const ColliderFlag&) = default;
  ColliderFlag& operator=(const ColliderFlag& o) { return *this = o.value_; }
  ColliderFlag& operator=(bool v) {
    if (v != value_) {
      value_ = v;
      NoteColliderSettingEdit();
    }
    return *this;
  }
  operator bool() const { return value_; }

 private:
  bool value_;
};

class ColliderVec3 : public Vec3 {
 public:
  ColliderVec3(const Vec3& v = Vec3(0)) : Vec3(v) {}
  ColliderVec3(float x, float y, float z) : Vec3(x, y, z) {}
  ColliderVec3(const ColliderVec3&) = default;
  ColliderVec3& operator=(const ColliderVec3& o) { return *this = static_cast<const Vec3&>(o); }
  // A template, so that a braced list ({1, 2, 3}) picks the one assignment above.
  template <class V>
    requires std::is_convertible_v<const V&, const Vec3&>
  ColliderVec3& operator=(const V& v) {
    if (v != static_cast<const Vec3&>(*this)) {
      Vec3::operator=(v);
      NoteColliderSettingEdit();
    }
    return *this;
  }
  const Vec3& value() const { return *this; }

 private:
  // Changes of one component would bypass the count.
  using Vec3::operator+=;
  using Vec3::operator-=;
  using Vec3::operator*=;
  using Vec3::operator/=;
  using Vec3::operator++;
  using Vec3::operator--;
  using Vec3::operator[];
  using Vec3::x;
  using Vec3::y;
  using Vec3::z;
  using Vec3::r;
  using Vec3::g;
  using Vec3::b;
  using Vec3::s;
  using Vec3::t;
  using Vec3::p;
};

class Collider : public Component {
 public:
  ~Collider() override;
  ColliderFlag isTrigger = false;
  void ShowFields(FieldSink& f) const override;

  // The body this collider moves with: on its own object or the nearest ancestor.
  Rigidbody* attachedRigidbody() const;
  // World-space bounds as of the last sync.
  Bounds bounds() const;
  // Whether a world point lies inside the collider (at its current pose).
  virtual bool ContainsPoint(const Vec3& worldPoint) const = 0;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Engine bookkeeping (the physics system's slot for this collider); -1 when not registered.
  int physicsSlot() const { return slot_; }

 protected:
  Collider() = default;

 private:
  friend class PhysicsSystem;
  int slot_ = -1;
  // attachedRigidbody as found at the world's hierarchy epoch bodyEpoch_ (0: not looked up).
  mutable Rigidbody* body_ = nullptr;
  mutable std::uint64_t bodyEpoch_ = 0;
};

// A box of `size` around `center`, both in the object's local space (scaled by the transform).
class BoxCollider : public Collider {
 public:
  ColliderVec3 center{0, 0, 0};
  ColliderVec3 size{1, 1, 1};
  bool ContainsPoint(const Vec3& worldPoint) const override;
};

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// Makes an object take part in trigger pairs and, when dynamic, in the simulation. Kinematic
// bodies follow their transform and never push each other; a dynamic body is moved by the
// simulation (gravity, impulses, pushes from kinematic solids) and its pose is written back to
// the transform after each step. A dynamic body uses the first solid BoxCollider of its object.
class Rigidbody : public Component {
 public:
  float mass = 1.0f;
  bool useGravity = true;
  float drag = 0.0f;  // linear damping per second, 0..1 useful range
  float angularDrag = 0.05f;
  bool freezeRotation = false;

  bool isKinematic() const { return kinematic_; }
  // Switching to kinematic zeroes the velocity; switching to dynamic starts at rest.
  void SetKinematic(bool on);

  // Exactly zero for kinematic and sleeping bodies.
  Vec3 velocity() const;
  void SetVelocity(const Vec3& v);
  Vec3 angularVelocity() const;
  // World-space force or impulse; an impulse changes the velocity by impulse / mass.
  void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
  bool IsSleeping() const;
  void WakeUp();

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class PhysicsSystem;
  bool kinematic_ = true;
};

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

// Layer masks: bit n stands for layer n (GameObject::layer, 0..31).
struct LayerMask {
  static constexpr int Everything = ~0;
  static constexpr int Of(int layer) { return 1 << layer; }
  // Names of layers are per world: the scene defines them (e.g. "Tutorial").
  static void SetLayerName(int layer, std::string name);
  static int NameToLayer(std::string_view name);  // -1 when unknown
  static int GetMask(std::initializer_list<std::string_view> names);
};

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
