#pragma once
// Pose and place in the hierarchy of one game object. Local pose is stored; world pose derived.
// Reparenting keeps the world pose unless told otherwise; a reparented object goes last among
// its new siblings. Child order is stable and follows the scene or template.
#include <cstdint>
#include <vector>

#include "engine_api/Math.h"

namespace kw {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return owner_; }

  Vec3 position() const;
  void SetPosition(const Vec3& p);
  Quat rotation() const;
  void SetRotation(const Quat& q);
  Vec3 eulerAngles() const;
  void SetEulerAngles(const Vec3& e);
  Vec3 lossyScale() const;

  const Vec3& localPosition() const { return localPosition_; }
  void SetLocalPosition(const Vec3& p);
  const Quat& localRotation() const { return localRotation_; }
  void SetLocalRotation(const Quat& q);
  Vec3 localEulerAngles() const;
  void SetLocalEulerAngles(const Vec3& e);
  const Vec3& localScale() const { return localScale_; }
  void SetLocalScale(const Vec3& s);
  void SetPositionAndRotation(const Vec3& p, const Quat& q);

  Vec3 forward() const;
  Vec3 right() const;
  Vec3 up() const;

  void Translate(const Vec3& delta, bool worldSpace = false);
  // Rotates about its own axes (rotation * Euler(delta)), or about world axes when asked.
  void Rotate(const Vec3& eulerDelta, bool worldSpace = false);
  void LookAt(const Vec3& worldTarget, const Vec3& worldUp = Vec3(0, 1, 0));

  Vec3 TransformPoint(const Vec3& local) const;
  Vec3 InverseTransformPoint(const Vec3& world) const;
  Vec3 TransformDirection(const Vec3& local) const;
  glm::mat4 localToWorldMatrix() const;

  Transform* parent() const { return parent_; }
  Transform* root();
  void SetParent(Transform* newParent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& children() const { return children_; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling();
  void SetAsLastSibling();
  bool IsChildOf(const Transform* ancestor) const;
  // Finds a descendant by a "/"-separated path of names ("Panel/Button").
  Transform* Find(const std::string& path) const;

 private:
  friend class World;
  friend class GameObject;
  friend class Lifecycle;
  friend class Scheduler;
  friend class PhysicsSystem;
  // Lists this transform among those moved since the physics layer last looked.
  void NoteMoved();
  GameObject& owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vec3 localPosition_{0, 0, 0};
  Quat localRotation_{1, 0, 0, 0};
  Vec3 localScale_{1, 1, 1};
  bool movedNoted_ = false;
  // The physics layer's stamp: equal to its current one when a collider lies at or below here.
  std::uint64_t colliderMark_ = 0;
};

}  // namespace kw
