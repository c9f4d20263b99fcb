#pragma once
// A body on an object: kinematic by default (it follows its transform and only makes trigger
// pairs), dynamic on request (moved by the simulation).
#include "engine_api/Component.h"
#include "engine_api/Math.h"

namespace kw {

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

}  // namespace kw
