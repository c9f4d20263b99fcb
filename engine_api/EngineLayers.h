#pragma once
// Installs the engine layers (input, physics, UI events, animation, audio) on a world. Each layer
// also installs itself on first use, but installing up front gives every hook from frame one.
namespace kw {

class World;

void InstallEngineLayers(World& world);

}  // namespace kw
