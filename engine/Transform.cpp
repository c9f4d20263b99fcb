/*
 * Stores each object's pose relative to its parent and works out world values on demand by walking
 * up the parent chain, so no world pose is cached. World setters convert back into the parent's
 * space before they store. Pose writes go through NoteMoved(), which queues the transform for the
 * physics layer. SetParent() moves a transform between a parent's child list and the world's root
 * list, and calls the lifecycle when that changes whether the object is active. The order of those
 * lists is the sibling order that the index methods and Find() use.
 */
#include "engine_api/Transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/WorldImpl.h"

namespace kw {

namespace {
glm::mat4 LocalMatrix(const Vec3& p, const Quat& q, const Vec3& s) {
  return glm::translate(glm::mat4(1.0f), p) * glm::mat4_cast(q) * glm::scale(glm::mat4(1.0f), s);
}
}  // namespace

Vec3 Transform::position() const {
  return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}
// The world point is stored in the parent's space: under an unrotated parent at (5,0,0) with scale
// 2, setting (9,0,0) stores (2,0,0).
void Transform::SetPosition(const Vec3& p) {
  localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
  NoteMoved();
}
Quat Transform::rotation() const {
  return parent_ ? glm::normalize(parent_->rotation() * localRotation_) : localRotation_;
}
void Transform::SetRotation(const Quat& q) {
  localRotation_ = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * q) : q;
  NoteMoved();
}
Vec3 Transform::eulerAngles() const { return EulerAngles(rotation()); }
void Transform::SetEulerAngles(const Vec3& e) { SetRotation(Euler(e)); }
// A product per axis that ignores rotation. Under a parent scaled (2,1,1), a child turned 90
// degrees about z still reports x = 2, though its x axis lies along the parent's unscaled y.
Vec3 Transform::lossyScale() const {
  return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

// Only the written transform is listed, though its children move with it in world space. The flag
// is set only when the entry is really queued, so a write made while tracking is off does not
// block a later one. Whoever empties the list must clear the flag, or further moves go unnoticed.
void Transform::NoteMoved() {
  if (movedNoted_) return;
  auto& impl = Inside(owner_.world());
  if (!impl.trackMoves) return;
  movedNoted_ = true;
  impl.movedTransforms.push_back(this);
}

void Transform::SetLocalPosition(const Vec3& p) {
  localPosition_ = p;
  NoteMoved();
}
void Transform::SetLocalRotation(const Quat& q) {
  localRotation_ = q;
  NoteMoved();
}
Vec3 Transform::localEulerAngles() const { return EulerAngles(localRotation_); }
void Transform::SetLocalEulerAngles(const Vec3& e) {
  localRotation_ = Euler(e);
  NoteMoved();
}
void Transform::SetLocalScale(const Vec3& s) {
  localScale_ = s;
  NoteMoved();
}
void Transform::SetPositionAndRotation(const Vec3& p, const Quat& q) {
  SetPosition(p);
  SetRotation(q);
}

Vec3 Transform::forward() const { return rotation() * Vec3(0, 0, 1); }
Vec3 Transform::right() const { return rotation() * Vec3(1, 0, 0); }
Vec3 Transform::up() const { return rotation() * Vec3(0, 1, 0); }

// In local space the delta is turned by the rotation but not scaled, so its length stays in world
// units.
void Transform::Translate(const Vec3& delta, bool worldSpace) {
  SetPosition(position() + (worldSpace ? delta : rotation() * delta));
}

void Transform::Rotate(const Vec3& eulerDelta, bool worldSpace) {
  if (worldSpace) {
    SetRotation(glm::normalize(Euler(eulerDelta) * rotation()));
  } else {
    localRotation_ = glm::normalize(localRotation_ * Euler(eulerDelta));
    NoteMoved();
  }
}

void Transform::LookAt(const Vec3& worldTarget, const Vec3& worldUp) {
  const Vec3 dir = worldTarget - position();
  // A target closer than about 1e-6 gives no usable direction, so the rotation stays as it is.
  if (glm::dot(dir, dir) < 1e-12f) return;
  SetRotation(LookRotation(dir, worldUp));
}

glm::mat4 Transform::localToWorldMatrix() const {
  const glm::mat4 local = LocalMatrix(localPosition_, localRotation_, localScale_);
  return parent_ ? parent_->localToWorldMatrix() * local : local;
}
namespace {
bool Uniform(const Vec3& s) { return s.x == s.y && s.y == s.z; }
}  // namespace

// With uniform scales up the chain (nearly every object) a pose is composed without matrices;
// any non-uniform scale takes the full matrix path, which also covers shear.
Vec3 Transform::TransformPoint(const Vec3& local) const {
  Vec3 p = local;
  for (const Transform* t = this; t; t = t->parent_) {
    // Starts again from the untouched input, since p may already hold part of the chain.
    if (!Uniform(t->localScale_)) return Vec3(localToWorldMatrix() * glm::vec4(local, 1.0f));
    p = t->localPosition_ + t->localRotation_ * (t->localScale_.x * p);
  }
  return p;
}
Vec3 Transform::InverseTransformPoint(const Vec3& world) const {
  float scale = 1.0f;
  for (const Transform* t = this; t; t = t->parent_) {
    // Zero doubles as the flag for a non-uniform scale: later factors keep it at zero, which
    // selects the matrix path below. Uniform scales of 2 and 3 give 6.
    if (!Uniform(t->localScale_)) scale = 0.0f;
    scale *= t->localScale_.x;
  }
  if (scale == 0.0f) return Vec3(glm::inverse(localToWorldMatrix()) * glm::vec4(world, 1.0f));
  return glm::inverse(rotation()) * (world - position()) / scale;
}
Vec3 Transform::TransformDirection(const Vec3& local) const { return rotation() * local; }

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

// A transform counts as its own child here, which is how SetParent() also refuses to parent an
// object to itself.
bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == ancestor) return true;
  return false;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  if (newParent && newParent->IsChildOf(this)) {
    Debug::LogError("Cannot make '" + owner_.name + "' a child of its own descendant '" +
                    newParent->owner_.name + "'");
    return;
  }
  auto& impl = Inside(owner_.world());
  // These values are computed through the old parent, so they must be read before the links
  // change.
  const bool wasActive = owner_.activeInHierarchy();
  const Vec3 worldPos = position();
  const Quat worldRot = rotation();
  const Vec3 worldScale = lossyScale();
  const bool survives = root()->owner_.surviveLoads_;

  if (parent_) {
    std::erase(parent_->children_, this);
  } else {
    std::erase(impl.roots, &owner_);
  }
  parent_ = newParent;
  ++impl.hierarchyEpoch;
  // Needed even when no local value changes, since a new parent alone moves the object in the
  // world. It also covers the direct writes to localScale_ below.
  NoteMoved();
  if (parent_) {
    parent_->children_.push_back(this);
  } else {
    impl.roots.push_back(&owner_);
    owner_.surviveLoads_ = survives;  // keeps the scene membership it had
  }
  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    if (parent_) {
      const Vec3 ps = parent_->lossyScale();
      // World scale 6 under a parent scale of 3 stores 2. On an axis where the parent's scale is
      // zero, the world scale is stored undivided.
      localScale_ = Vec3(ps.x != 0 ? worldScale.x / ps.x : worldScale.x,
                         ps.y != 0 ? worldScale.y / ps.y : worldScale.y,
                         ps.z != 0 ? worldScale.z / ps.z : worldScale.z);
    } else {
      localScale_ = worldScale;
    }
  }
  // Comes last, so whatever the lifecycle runs sees the final links and pose.
  const bool nowActive = owner_.activeInHierarchy();
  if (!wasActive && nowActive) {
    impl.life.Activate(owner_);
  } else if (wasActive && !nowActive) {
    impl.life.Deactivate(owner_);
  }
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) {
    Debug::LogError("Transform child out of bounds: '" + owner_.name + "' has " +
                    std::to_string(childCount()) + " children, asked for " +
                    std::to_string(index));
    return nullptr;
  }
  return children_[static_cast<std::size_t>(index)];
}

int Transform::GetSiblingIndex() const {
  if (parent_) {
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
  }
  auto& roots = Inside(owner_.world()).roots;
  auto it = std::find(roots.begin(), roots.end(), &owner_);
  return static_cast<int>(it - roots.begin());
}

void Transform::SetSiblingIndex(int index) {
  auto move = [index](auto& list, auto* item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return;
    list.erase(it);
    // Clamped after the removal, so the index is the final position: in A, B, C, moving A to 1
    // gives B, A, C, and moving it to 5 gives B, C, A.
    const int clamped = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + clamped, item);
  };
  if (parent_) {
    move(parent_->children_, this);
  } else {
    move(Inside(owner_.world()).roots, &owner_);
  }
}

void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

// Takes the first live child that matches at each level and does not go back: with two children
// named "arm", "arm/hand" fails if only the second has a "hand". Inactive children match too.
Transform* Transform::Find(const std::string& path) const {
  const Transform* at = this;
  std::size_t start = 0;
  while (at && start <= path.size()) {
    const std::size_t slash = path.find('/', start);
    const std::string_view part =
        std::string_view(path).substr(start, slash == std::string::npos ? std::string::npos
                                                                        : slash - start);
    const Transform* next = nullptr;
    for (Transform* c : at->children_)
      if (c->owner_.name == part && !c->owner_.IsDestroyMarked()) {
        next = c;
        break;
      }
    at = next;
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return const_cast<Transform*>(at);
}

}  // namespace kw
