/*
 * Reads and drives the Bullet body behind a Rigidbody. The body is looked up afresh through the
 * physics system and no Bullet pointer is kept here, so callers meet a missing system or body as
 * an ordinary case. Enabling, disabling and kinematic changes are passed on to the physics layer,
 * which gets just the component.
 */
#include "engine/physics/PhysicsImpl.h"
#include "engine_api/GameObject.h"
#include "engine_api/World.h"

namespace kw {

namespace {

// Searches the slots one by one. Null can mean no physics system, no matching slot or an object
// that is not a rigid body, so callers must test the result.
btRigidBody* BulletBodyOf(const Rigidbody& rb) {
  auto* sys = rb.gameObject().world().SystemOrNull<PhysicsSystem>();
  if (!sys) return nullptr;
  for (auto& s : Inside(*sys).slots)
    if (s.collider && s.dynamicBody == &rb) return btRigidBody::upcast(s.object.get());
  return nullptr;
}

}  // namespace

void Rigidbody::SetKinematic(bool on) {
  if (kinematic_ == on) return;
  kinematic_ = on;
  // The new flag is stored before this call, since BodyChanged receives only the component to read
  // it from.
  if (auto* sys = world().SystemOrNull<PhysicsSystem>()) Inside(*sys).BodyChanged(*this);
}

Vec3 Rigidbody::velocity() const {
  if (kinematic_) return Vec3(0);
  const btRigidBody* b = BulletBodyOf(*this);
  if (!b || !b->isActive()) return Vec3(0);
  const btVector3& v = b->getLinearVelocity();
  return {v.x(), v.y(), v.z()};
}

void Rigidbody::SetVelocity(const Vec3& v) {
  if (kinematic_) return;
  if (btRigidBody* b = BulletBodyOf(*this)) {
    b->setLinearVelocity(btVector3(v.x, v.y, v.z));
    b->activate(true);
  } else if (auto* sys = world().SystemOrNull<PhysicsSystem>()) {
    // With no body found, the velocity is left in the state record instead of being dropped.
    if (auto* st = Inside(*sys).StateOf(this)) st->pendingVelocity = v;
  }
}

Vec3 Rigidbody::angularVelocity() const {
  if (kinematic_) return Vec3(0);
  const btRigidBody* b = BulletBodyOf(*this);
  if (!b || !b->isActive()) return Vec3(0);
  const btVector3& v = b->getAngularVelocity();
  return {v.x(), v.y(), v.z()};
}

void Rigidbody::AddForce(const Vec3& force, ForceMode mode) {
  if (kinematic_) return;
  btRigidBody* b = BulletBodyOf(*this);
  if (!b) return;
  const btVector3 f(force.x, force.y, force.z);
  switch (mode) {
    case ForceMode::Force:
      b->applyCentralForce(f);
      break;
    case ForceMode::Acceleration:
      // Bullet takes a force, so the acceleration is multiplied by mass: at mass 4 the inverse is
      // 0.25, and 2 becomes 8.
      b->applyCentralForce(f / b->getInvMass());
      break;
    case ForceMode::Impulse:
      b->applyCentralImpulse(f);
      break;
    case ForceMode::VelocityChange:
      b->setLinearVelocity(b->getLinearVelocity() + f);
      break;
  }
  // Bullet does not integrate a sleeping body, so it must be woken for the push to show.
  b->activate(true);
}

bool Rigidbody::IsSleeping() const {
  if (kinematic_) return false;
  const btRigidBody* b = BulletBodyOf(*this);
  return b && !b->isActive();
}

void Rigidbody::WakeUp() {
  if (btRigidBody* b = BulletBodyOf(*this)) b->activate(true);
}

void Rigidbody::OnEnable() {
  Inside(PhysicsSystem::Of(world())).BodyChanged(*this);
}

void Rigidbody::OnDisable() {
  if (auto* sys = world().SystemOrNull<PhysicsSystem>()) Inside(*sys).BodyRemoved(*this);
}

void Rigidbody::OnDestroy() {
  if (auto* sys = world().SystemOrNull<PhysicsSystem>()) Inside(*sys).BodyRemoved(*this);
}

Transform* RaycastHit::transform() const {
  return gameObject ? &gameObject->transform() : nullptr;
}

}  // namespace kw
