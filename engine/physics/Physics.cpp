/*
 * Static entry points for queries, gravity and layers. They look up the current world's physics
 * system on each call and hand the work to it, so results depend on which world is current. Layer
 * names are kept per world, and masks are built from them by bit position.
 */
#include "engine_api/Physics.h"

#include <array>
#include <string>

#include "engine/physics/PhysicsImpl.h"

namespace kw {

namespace {
struct LayerNames {
  std::array<std::string, 32> names{"Default", "TransparentFX", "Ignore Raycast",
                                    "",        "Water",         "UI"};
};
// Of creates the system if the current world has none yet.
PhysicsSystem& Sys() {
  return PhysicsSystem::Of(World::Current());
}
}  // namespace

void LayerMask::SetLayerName(int layer, std::string name) {
  if (layer < 0 || layer >= 32) return;
  World::Current().Statics<LayerNames>().names[layer] = std::move(name);
}

// If two layers share a name the lower index wins; an empty name gives -1.
int LayerMask::NameToLayer(std::string_view name) {
  const auto& names = World::Current().Statics<LayerNames>().names;
  for (int i = 0; i < 32; ++i)
    if (!name.empty() && names[i] == name) return i;
  return -1;
}

// "Default" (0) and "Water" (4) give 1 | 16 = 17. Unknown names add nothing.
int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  int mask = 0;
  for (auto n : names)
    if (int layer = NameToLayer(n); layer >= 0) mask |= 1 << layer;
  return mask;
}

bool Physics::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
  return Sys().Raycast(Ray{origin, direction}, maxDistance, nullptr, layerMask, triggers);
}

bool Physics::Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggerInteraction triggers) {
  return Sys().Raycast(Ray{origin, direction}, maxDistance, &hit, layerMask, triggers);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
  return Sys().Raycast(ray, maxDistance, &hit, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vec3& origin, const Vec3& direction,
                                            float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
  return Sys().RaycastAll(Ray{origin, direction}, maxDistance, layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapBox(const Vec3& center, const Vec3& halfExtents,
                                           const Quat& rotation, int layerMask,
                                           QueryTriggerInteraction triggers) {
  return Sys().OverlapBox(center, halfExtents, rotation, layerMask, triggers);
}

Vec3 Physics::gravity() {
  return Inside(Sys()).gravity;
}

void Physics::SetGravity(const Vec3& g) {
  auto& m = Inside(Sys());
  // Kept as well because RebuildObject reads it for bodies built later.
  m.gravity = g;
  m.world.setGravity(btVector3(g.x, g.y, g.z));
  // Must follow the world's setGravity, which gives the new value to active bodies whatever their
  // useGravity says; this loop also reaches sleeping ones.
  for (auto& s : m.slots)
    if (s.collider && s.dynamicBody)
      if (auto* b = btRigidBody::upcast(s.object.get()))
        b->setGravity(s.dynamicBody->useGravity ? btVector3(g.x, g.y, g.z) : btVector3(0, 0, 0));
}

}  // namespace kw
