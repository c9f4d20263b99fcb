#include <atomic>
#include <cmath>

#include "engine/WorldImpl.h"
#include "engine/physics/PhysicsImpl.h"
#include "engine_api/GameObject.h"
#include "engine_api/Transform.h"
#include "engine_api/World.h"

namespace kw {

namespace {
// One count for the process: an edit in one world only makes the others look once more.
std::atomic<std::uint64_t> settingEdits{0};
}  // namespace

void NoteColliderSettingEdit() {
  settingEdits.fetch_add(1, std::memory_order_relaxed);
}

std::uint64_t ColliderSettingEdits() {
  return settingEdits.load(std::memory_order_relaxed);
}

bool Bounds::Contains(const Vec3& p) const {
  const Vec3 lo = min(), hi = max();
  return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

Collider::~Collider() {
  // The world may be tearing down; the physics system clears slot_ when it goes first.
  if (slot_ >= 0)
    if (auto* sys = gameObject().world().SystemOrNull<PhysicsSystem>()) {
      // No exit callbacks from a destructor: the object is half gone.
      auto& m = Inside(*sys);
      std::erase_if(m.lateExits, [this](const PhysicsSystem::Impl::PendingEvent& e) {
        return e.a == this || e.b == this;
      });
      Inside(*sys).Unregister(*this);
      std::erase_if(m.lateExits, [this](const PhysicsSystem::Impl::PendingEvent& e) {
        return e.a == this || e.b == this;
      });
    }
}

Rigidbody* Collider::attachedRigidbody() const {
  // Asked per contact, trigger event and ray hit: looked up again only after components or
  // parents changed somewhere in the world.
  const std::uint64_t epoch = Inside(gameObject().world()).hierarchyEpoch;
  if (bodyEpoch_ != epoch) {
    body_ = gameObject().GetComponentInParent<Rigidbody>();
    bodyEpoch_ = epoch;
  }
  return body_;
}

Bounds Collider::bounds() const {
  Bounds b;
  if (slot_ >= 0)
    if (auto* sys = gameObject().world().SystemOrNull<PhysicsSystem>()) {
      auto& m = Inside(*sys);
      const auto& s = m.slots[slot_];
      if (s.object) {
        btVector3 lo, hi;
        s.object->getCollisionShape()->getAabb(s.object->getWorldTransform(), lo, hi);
        const Vec3 l(lo.x(), lo.y(), lo.z()), h(hi.x(), hi.y(), hi.z());
        b.center = (l + h) * 0.5f;
        b.extents = (h - l) * 0.5f;
        return b;
      }
    }
  b.center = transform().position();
  return b;
}

void Collider::OnEnable() {
  Inside(PhysicsSystem::Of(world())).Register(*this);
}

void Collider::OnDisable() {
  if (auto* sys = world().SystemOrNull<PhysicsSystem>()) Inside(*sys).Unregister(*this);
}

void Collider::OnDestroy() {
  // Exits of pairs this collider left are sent now, while both sides still exist.
  if (auto* sys = world().SystemOrNull<PhysicsSystem>()) {
    Inside(*sys).Unregister(*this);
    Inside(*sys).FlushExitsOf(*this);
  }
}

bool BoxCollider::ContainsPoint(const Vec3& worldPoint) const {
  const Vec3 local = transform().InverseTransformPoint(worldPoint) - center.value();
  const Vec3 half = glm::abs(size.value()) * 0.5f;
  return std::abs(local.x) <= half.x && std::abs(local.y) <= half.y && std::abs(local.z) <= half.z;
}

}  // namespace kw

namespace kw {
void Collider::ShowFields(FieldSink& f) const {
  f("enabled", enabled());
  f("isTrigger", isTrigger);
  const Bounds b = bounds();
  f("boundsCenter", b.center);
  f("boundsSize", b.size());
}
}  // namespace kw
