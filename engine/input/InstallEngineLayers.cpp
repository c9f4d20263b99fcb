#include "engine_api/Animation.h"
#include "engine_api/Audio.h"
#include "engine_api/EngineLayers.h"
#include "engine_api/Input.h"
#include "engine_api/Physics.h"
#include "engine_api/UI.h"
#include "engine_api/World.h"

namespace kw {

void InstallEngineLayers(World& world) {
  // Input first: the other layers read its sample of the frame.
  InputSystem::Of(world);
  PhysicsSystem::Of(world);
  EventSystem::Of(world);
  AnimationSystem::Of(world);
  AudioSystem::Of(world);
  World* previous = World::CurrentOrNull();
  world.MakeCurrent();
  AudioClips::LoadDefaults();
  if (previous && previous != &world) previous->MakeCurrent();
}

}  // namespace kw
