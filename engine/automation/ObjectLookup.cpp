#include "engine/automation/ObjectLookup.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>

#include "engine/automation/CommandRegistry.h"
#include "engine_api/GameObject.h"
#include "engine_api/World.h"

namespace kw::automation {

namespace {

// Ids of the objects automation has reported in this world. A destroyed object's address may be
// reused by a new one, so an entry is trusted only while the object's life token is the same.
// Ids are never reused; the entries of objects that are gone are dropped now and then, so the
// table holds about the live objects that were reported, not every pooled car ever seen.
struct ObjectIds {
  struct Entry {
    std::weak_ptr<LifeToken> token;
    GameObject* object = nullptr;
  };
  std::uint64_t lastId = 0;
  std::unordered_map<std::uint64_t, Entry> byId;
  std::unordered_map<const GameObject*, std::uint64_t> byObject;
  // The next sweep runs when the table reaches this size: twice what the last sweep kept, so a
  // sweep costs O(1) per new id however many objects live.
  std::size_t sweepAt = 4096;

  void Sweep() {
    std::erase_if(byId, [](const auto& kv) { return kv.second.token.expired(); });
    std::erase_if(byObject, [&](const auto& kv) { return !byId.contains(kv.second); });
    sweepAt = std::max<std::size_t>(4096, 2 * byId.size());
  }
};

ObjectIds& Ids(const World& world) { return const_cast<World&>(world).Statics<ObjectIds>(); }

bool Usable(const GameObject* go) { return go && go->IsLive() && !go->IsDestroyMarked(); }

// "Name[2]" -> ("Name", 2); a segment without a well-formed index is a plain name.
std::pair<std::string_view, int> Segment(std::string_view part) {
  if (part.size() < 3 || part.back() != ']') return {part, -1};
  const std::size_t open = part.rfind('[');
  if (open == std::string_view::npos || open == 0) return {part, -1};
  int k = 0;
  const auto digits = part.substr(open + 1, part.size() - open - 2);
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), k);
  if (ec != std::errc() || end != digits.data() + digits.size() || k < 0) return {part, -1};
  return {part.substr(0, open), k};
}

template <class List, class Get>
GameObject* Pick(const List& list, Get get, std::string_view part) {
  auto [name, k] = Segment(part);
  // A name that itself ends in "[..]" still matches as written.
  for (auto* item : list) {
    GameObject* go = get(item);
    if (Usable(go) && go->name == part) return go;
  }
  if (k < 0) return nullptr;
  int seen = 0;
  for (auto* item : list) {
    GameObject* go = get(item);
    if (Usable(go) && go->name == name && seen++ == k) return go;
  }
  return nullptr;
}

}  // namespace

std::uint64_t IdOf(const GameObject& go) {
  ObjectIds& ids = Ids(World::Current());
  if (auto it = ids.byObject.find(&go); it != ids.byObject.end()) {
    if (auto e = ids.byId.find(it->second); e != ids.byId.end()) {
      if (!e->second.token.expired() && e->second.token.lock() == go.Token()) return it->second;
      ids.byId.erase(e);  // the address now belongs to a new object
    }
  }
  const std::uint64_t id = ++ids.lastId;
  ids.byId[id] = {go.Token(), const_cast<GameObject*>(&go)};
  ids.byObject[&go] = id;
  if (ids.byId.size() >= ids.sweepAt) ids.Sweep();
  return id;
}

GameObject* ObjectById(const World& world, std::uint64_t id) {
  ObjectIds& ids = Ids(world);
  const auto it = ids.byId.find(id);
  if (it == ids.byId.end()) return nullptr;
  const auto& e = it->second;
  if (e.token.expired() || !e.token.lock()->alive) return nullptr;
  return Usable(e.object) ? e.object : nullptr;
}

std::size_t ObjectIdsHeld(const World& world) { return Ids(world).byId.size(); }

GameObject* FindByPath(const World& world, const std::string& path) {
  if (path.find('[') == std::string::npos) {
    GameObject* go = world.Find(path);
    return Usable(go) ? go : nullptr;
  }
  std::size_t start = 0;
  std::size_t slash = path.find('/');
  GameObject* at = Pick(world.RootObjects(), [](GameObject* g) { return g; },
                        std::string_view(path).substr(0, slash));
  while (at && slash != std::string::npos) {
    start = slash + 1;
    slash = path.find('/', start);
    const auto part = std::string_view(path).substr(
        start, slash == std::string::npos ? std::string::npos : slash - start);
    at = Pick(at->transform().children(), [](Transform* t) { return &t->gameObject(); }, part);
  }
  return at;
}

GameObject& ObjectOf(const World& world, const nlohmann::json& request) {
  if (auto it = request.find("objectId"); it != request.end()) {
    if (!it->is_number_unsigned() && !(it->is_number_integer() && it->get<long long>() > 0))
      throw CommandError("\"objectId\" must be a whole number above 0");
    const auto id = it->get<std::uint64_t>();
    if (GameObject* go = ObjectById(world, id)) return *go;
    throw CommandError("no live object with id " + std::to_string(id));
  }
  return ObjectAt(world, StringArg(request, "path"));
}

namespace {
// The object's segment of a path: its name, and "[k]" when k earlier siblings share the name, so
// the path read back names this object and not the first of its namesakes.
std::string SegmentOf(const GameObject& go) {
  const Transform* parent = go.transform().parent();
  int k = 0;
  auto count = [&](const GameObject* other) {
    if (other == &go) return false;
    if (Usable(other) && other->name == go.name) ++k;
    return true;
  };
  if (parent) {
    for (const Transform* c : parent->children())
      if (!count(&c->gameObject())) break;
  } else if (const World* w = World::CurrentOrNull()) {
    for (const GameObject* r : w->RootObjects())
      if (!count(r)) break;
  }
  return k == 0 ? go.name : go.name + "[" + std::to_string(k) + "]";
}
}  // namespace

std::string PathOf(const GameObject& go) {
  std::string path = SegmentOf(go);
  for (const Transform* t = go.transform().parent(); t; t = t->parent())
    path = SegmentOf(t->gameObject()) + "/" + path;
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

GameObject* FindObjectAt(const World& world, const std::string& path, std::string* why) {
  auto refuse = [why](std::string reason) -> GameObject* {
    if (why) *why = std::move(reason);
    return nullptr;
  };
  if (path.empty()) return refuse("empty object path");
  if (GameObject* go = FindByPath(world, path)) return go;
  if (path.find('/') == std::string::npos) {
    GameObject* found = nullptr;
    int count = 0;
    for (GameObject* go : AllObjects(world))
      if (go->name == path) {
        found = found ? found : go;
        ++count;
      }
    if (count == 1) return found;
    if (count > 1)
      return refuse("\"" + path + "\" names " + std::to_string(count) + " objects; give its path");
  }
  return refuse("no object at \"" + path + "\"");
}

GameObject& ObjectAt(const World& world, const std::string& path) {
  std::string why;
  if (GameObject* go = FindObjectAt(world, path, &why)) return *go;
  throw CommandError(why);
}

nlohmann::json Describe(const GameObject& go) {
  return {{"objectId", IdOf(go)},
          {"path", PathOf(go)},
          {"name", go.name},
          {"tag", go.tag},
          {"activeSelf", go.activeSelf()},
          {"activeInHierarchy", go.activeInHierarchy()}};
}

double ShortestDecimal(float f) {
  if (!std::isfinite(f)) return std::nan("");
  char buf[32];
  auto res = std::to_chars(buf, buf + sizeof buf - 1, f);
  *res.ptr = '\0';
  return std::strtod(buf, nullptr);
}

nlohmann::json JsonNumber(float f) {
  if (!std::isfinite(f)) return nullptr;
  return ShortestDecimal(f);
}

}  // namespace kw::automation
