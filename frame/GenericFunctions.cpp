/*
 * Helpers that walk a game object's children and send messages by name. The searches accept a null
 * parent and return an empty result.
 */
#include "frame/GenericFunctions.h"

#include "engine_api/Component.h"
#include "engine_api/Debug.h"
#include "engine_api/GameObject.h"

std::vector<kw::GameObject*> GenericFunctions::GetChilds(kw::GameObject* parent) {
  std::vector<kw::GameObject*> out;
  if (!parent) return out;
  for (kw::Transform* child : parent->transform().children()) out.push_back(&child->gameObject());
  return out;
}

namespace {
// Depth first, each object before its own children: if B holds C and D follows B, all tagged, the
// order is B, C, D. The starting parent itself is not tested.
void CollectTagged(kw::GameObject& parent, std::string_view tag,
                   std::vector<kw::GameObject*>& out) {
  for (kw::Transform* child : parent.transform().children()) {
    kw::GameObject& go = child->gameObject();
    if (go.tag == tag) out.push_back(&go);
    CollectTagged(go, tag, out);
  }
}
}  // namespace

std::vector<kw::GameObject*> GenericFunctions::FindObjectsWithTagInChildren(kw::GameObject* parent,
                                                                            std::string_view tag) {
  std::vector<kw::GameObject*> out;
  if (parent) CollectTagged(*parent, tag, out);
  return out;
}

// Checks direct children only, unlike the recursive search above, and returns the first match in
// child order.
kw::GameObject* GenericFunctions::FindObjectWithTagInChildren(kw::GameObject* parent,
                                                              std::string_view tag) {
  if (parent) {
    for (kw::Transform* child : parent->transform().children()) {
      kw::GameObject& go = child->gameObject();
      kw::Debug::Log(go.name);
      if (go.tag == tag) return &go;
    }
  }
  kw::Debug::Log("Child with Tag Not Found");
  return nullptr;
}

void GenericFunctions::CallFunction(const std::vector<kw::GameObject*>& objs,
                                    std::string_view scriptName, std::string_view functionName,
                                    const std::vector<std::string>& /*parameters*/) {
  for (kw::GameObject* go : objs) {
    if (!go) continue;
    // The component only decides whether this object takes part; the message is broadcast from its
    // game object, not sent to that component alone.
    if (kw::Component* script = go->GetComponentByClassName(scriptName))
      script->gameObject().BroadcastMessage(functionName);
  }
}
