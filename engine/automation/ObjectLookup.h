#pragma once
// How automation names scene objects: by "/"-separated path from a root ("Canvas/Menu/Play"),
// where a segment may pick the k-th of same-named siblings ("Car_1(Clone)[1]", counted from 0),
// or by the object's automation id, and what it reports about one.
//
// Ids: every object automation reports (find, get, click...) gets a number that stays its own
// until the object is destroyed and is never given to another object in the same run; a request
// names it as {"objectId": N}. Ids are handed out when an object is first reported, so the same
// script run on the same seed sees the same ids.
#include <cstdint>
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
// The object's automation id (given on first use).
std::uint64_t IdOf(const GameObject& go);
// The live object with that id, or null when it never existed or is gone.
GameObject* ObjectById(const World& world, std::uint64_t id);
// How many ids the world's table holds now: about the reported objects that live (those of
// objects that are gone are swept out as the table grows), so a session of hours stays flat.
std::size_t ObjectIdsHeld(const World& world);
// The object a request names by "objectId" or "path"; throws CommandError naming what is missing.
GameObject& ObjectOf(const World& world, const nlohmann::json& request);
// The object at a path, or null (k-th sibling segments included; no plain-name fallback).
GameObject* FindByPath(const World& world, const std::string& path);
// The same lookup as ObjectAt without the throw: null, with the reason in `why`, when there is
// no such object.
GameObject* FindObjectAt(const World& world, const std::string& path, std::string* why = nullptr);
// {"objectId","path","name","tag","activeSelf","activeInHierarchy"}.
nlohmann::json Describe(const GameObject& go);
// A 32-bit float as the shortest decimal that reads back to it (0.3, not 0.30000001192092896);
// null for NaN and infinities, which JSON cannot hold.
nlohmann::json JsonNumber(float f);
// The double that JsonNumber writes for f (NaN for NaN and infinities), for in-process readers
// that must see exactly what a script reading the answer sees.
double ShortestDecimal(float f);

}  // namespace kw::automation
