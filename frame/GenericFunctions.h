#pragma once
// Small helpers over the scene hierarchy, shared by the game's controllers.
#include <string>
#include <string_view>
#include <vector>

namespace kw {
class GameObject;
}

class GenericFunctions {
 public:
  // The direct children of `parent`, in child order.
  static std::vector<kw::GameObject*> GetChilds(kw::GameObject* parent);
  // Every descendant of `parent` whose tag is `tag`, depth first.
  static std::vector<kw::GameObject*> FindObjectsWithTagInChildren(kw::GameObject* parent,
                                                                   std::string_view tag);
  // The first direct child with `tag`; logs each child it looks at, and "Child with Tag Not
  // Found" (returning null) when none has it.
  static kw::GameObject* FindObjectWithTagInChildren(kw::GameObject* parent, std::string_view tag);
  // On each object, finds the component of class `scriptName` and runs `functionName` on that
  // object and all its children. `parameters` is accepted for the callers' sake and not passed on.
  static void CallFunction(const std::vector<kw::GameObject*>& objs, std::string_view scriptName,
                           std::string_view functionName,
                           const std::vector<std::string>& parameters = {});
};
