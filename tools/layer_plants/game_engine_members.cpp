// Planted: game code calling what only the engine may call (a collider's registration, the
// world's inside). Must not compile with the game include path.
#include "engine_api/Physics.h"
#include "engine_api/World.h"

void Plant(kw::PhysicsSystem& physics, kw::Collider& collider, kw::World& world) {
  physics.Register(collider);
  (void)world.impl();
}
