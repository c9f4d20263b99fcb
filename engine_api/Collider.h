#pragma once
// The base of the shapes that take part in physics (engine_api/Physics.h gives the rules), with
// the setting types whose edits the physics layer notices (ColliderFlag, ColliderVec3).
#include <cstdint>
#include <type_traits>

#include "engine_api/Bounds.h"
#include "engine_api/Component.h"
#include "engine_api/FieldSink.h"
#include "engine_api/Math.h"

namespace kw {

class Rigidbody;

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

}  // namespace kw
