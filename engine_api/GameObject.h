#pragma once
// A scene object: name, tag, layer, active flag, a Transform and owned components.
// Create objects with World::CreateGameObject or by copying a Prefab (World::Instantiate).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine_api/Object.h"
#include "engine_api/Transform.h"

namespace kw {

class Component;
class World;
using MessageArg = std::variant<std::monostate, int, float, std::string, bool>;

class GameObject : public Object {
 public:
  GameObject(World& world, std::string name);
  ~GameObject() override;

  std::string name;
  std::string tag = "Untagged";
  int layer = 0;

  World& world() const { return world_; }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  // The object's own flag ("shown") and whether it and all its ancestors are on.
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  // Runs Awake/OnEnable or OnDisable on the affected components before returning.
  void SetActive(bool on);
  bool CompareTag(const std::string& t) const { return tag == t; }
  bool IsDestroyMarked() const { return destroyMarked_; }

  // Adds a component; on an object active in the scene its Awake and OnEnable run at once.
  template <class T, class... Args>
  T* AddComponent(Args&&... args);
  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInParent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  // The same into `out` (cleared first): a caller that keeps the vector allocates nothing once
  // it has grown, so a per-frame walk costs no heap.
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  Component* GetComponentByClassName(std::string_view className) const;

  // Runs the named method on every component that binds it; false when none does.
  bool SendMessage(std::string_view method, const MessageArg& arg = {});
  // Same on this object and every descendant (depth first).
  void BroadcastMessage(std::string_view method, const MessageArg& arg = {});

 private:
  // This object's live components of type T (those marked for destruction are already gone to
  // callers), appended in the order they were added.
  template <class T>
  void AppendOwnComponents(std::vector<T*>& out) const;
  template <class T>
  void AppendComponentsInChildren(std::vector<T*>& out, bool includeInactive) const;
  friend class World;
  friend class Transform;
  friend class Component;
  friend class Lifecycle;
  friend class Scheduler;
  friend class PhysicsSystem;
  Component* AttachComponent(std::unique_ptr<Component> c, const char* className,
                             std::uint8_t phases);
  World& world_;
  Transform transform_;
  bool activeSelf_ = true;
  bool destroyMarked_ = false;
  bool surviveLoads_ = false;
  bool dying_ = false;  // being removed in the current destruction batch
  int sceneHandle_ = 0;
  std::uint64_t creationOrder_ = 0;
  int colliderSlot_ = -1;  // the physics layer's first registered collider of this object
  std::vector<std::unique_ptr<Component>> components_;
};

// The class name used by AddComponent, for CallFunction and logs: the unqualified type name.
std::string ClassNameOf(const char* mangledOrPretty);

}  // namespace kw

#include "engine_api/Component.h"
