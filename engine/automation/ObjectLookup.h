#pragma once
// How automation names scene objects: by "/"-separated path from a root ("Canvas/Menu/Play"),
// and what it reports about one.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace kw {
class GameObject;
class World;
}  // namespace kw

namespace kw::automation {

std::string PathOf(const GameObject& go);
// Every live object not marked for destruction, roots first, each followed by its subtree.
std::vector<GameObject*> AllObjects(const World& world);
// The object at a path; a plain name that is no root's is looked up anywhere, and must be unique.
// Throws CommandError naming the path when there is none (or more than one).
GameObject& ObjectAt(const World& world, const std::string& path);
// {"path","name","tag","activeSelf","activeInHierarchy"}.
nlohmann::json Describe(const GameObject& go);
// A 32-bit float as the shortest decimal that reads back to it (0.3, not 0.30000001192092896);
// null for NaN and infinities, which JSON cannot hold.
nlohmann::json JsonNumber(float f);

}  // namespace kw::automation
