#pragma once
// A template ("prefab") that scenes copy. It is a named builder: copying it builds the object
// tree afresh, so every copy gets the template's settings. The copy is named name + "(Clone)".
#include <functional>
#include <memory>
#include <string>

#include "engine_api/Math.h"

namespace kw {

class GameObject;
class World;

class Prefab {
 public:
  using Builder = std::function<void(GameObject& root)>;
  Prefab() = default;
  // `build` fills a fresh root object (already named `name`) with components and children.
  // `activeByDefault` false makes copies start inactive, as copies of an inactive template do.
  Prefab(std::string name, Builder build, bool activeByDefault = true)
      : def_(std::make_shared<Def>(Def{std::move(name), std::move(build), activeByDefault,
                                       Vec3(0), Quat(1, 0, 0, 0)})) {}

  // The template's stored pose, used by copies placed without a pose.
  Prefab& WithPose(const Vec3& position, const Quat& rotation) {
    def_->position = position;
    def_->rotation = rotation;
    return *this;
  }

  explicit operator bool() const { return static_cast<bool>(def_); }
  const std::string& name() const { return def_->name; }
  bool activeByDefault() const { return def_->active; }
  const Vec3& position() const { return def_->position; }
  const Quat& rotation() const { return def_->rotation; }
  void Build(GameObject& root) const {
    if (def_->build) def_->build(root);
  }

 private:
  struct Def {
    std::string name;
    Builder build;
    bool active;
    Vec3 position;
    Quat rotation;
  };
  std::shared_ptr<Def> def_;
};

}  // namespace kw
