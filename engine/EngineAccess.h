#pragma once
// How the engine's own files reach the inside of its game-facing classes. World, PhysicsSystem,
// AudioSystem and InputSystem keep their Impl private and name EngineAccess their friend; this
// header is on the engine's include path only, so game code has no way in. Use `Inside(x)`:
//
//   auto& sched = Inside(world()).sched;   // World::Impl
//   Inside(PhysicsSystem::Of(world())).Register(*this);
namespace kw {

struct EngineAccess {
  template <class T>
  static typename T::Impl& Inside(T& owner) {
    return *owner.impl_;
  }
};

// The engine-side state behind `owner` (World::Impl, PhysicsSystem::Impl, AudioSystem::Impl,
// InputSystem::Impl); the type must be complete where it is used (include its Impl header).
template <class T>
typename T::Impl& Inside(T& owner) {
  return EngineAccess::Inside(owner);
}

}  // namespace kw
