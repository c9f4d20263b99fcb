#include "engine/automation/ObjectLookup.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <functional>

#include "engine/automation/CommandRegistry.h"
#include "engine_api/GameObject.h"
#include "engine_api/World.h"

namespace kw::automation {

std::string PathOf(const GameObject& go) {
  std::string path = go.name;
  for (const Transform* t = go.transform().parent(); t; t = t->parent())
    path = t->gameObject().name + "/" + path;
  return path;
}

std::vector<GameObject*> AllObjects(const World& world) {
  std::vector<GameObject*> out;
  std::function<void(GameObject&)> visit = [&](GameObject& go) {
    if (!go.IsLive() || go.IsDestroyMarked()) return;
    out.push_back(&go);
    for (Transform* child : go.transform().children()) visit(child->gameObject());
  };
  for (GameObject* root : world.RootObjects())
    if (root) visit(*root);
  return out;
}

GameObject& ObjectAt(const World& world, const std::string& path) {
  if (path.empty()) throw CommandError("empty object path");
  if (GameObject* go = world.Find(path); go && go->IsLive() && !go->IsDestroyMarked()) return *go;
  if (path.find('/') == std::string::npos) {
    GameObject* found = nullptr;
    int count = 0;
    for (GameObject* go : AllObjects(world))
      if (go->name == path) {
        found = found ? found : go;
        ++count;
      }
    if (count == 1) return *found;
    if (count > 1)
      throw CommandError("\"" + path + "\" names " + std::to_string(count) +
                         " objects; give its path");
  }
  throw CommandError("no object at \"" + path + "\"");
}

nlohmann::json Describe(const GameObject& go) {
  return {{"path", PathOf(go)},
          {"name", go.name},
          {"tag", go.tag},
          {"activeSelf", go.activeSelf()},
          {"activeInHierarchy", go.activeInHierarchy()}};
}

nlohmann::json JsonNumber(float f) {
  if (!std::isfinite(f)) return nullptr;
  char buf[32];
  auto res = std::to_chars(buf, buf + sizeof buf, f);
  return std::strtod(std::string(buf, res.ptr).c_str(), nullptr);
}

}  // namespace kw::automation
