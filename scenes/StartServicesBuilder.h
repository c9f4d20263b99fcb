#pragma once
// Places the services that live for the whole run (ads, reward routing, analytics, remote
// configuration, attribution, connectivity gate) in the start scene.
namespace kw {
class World;
}

void BuildStartSceneServices(kw::World& world);
