#pragma once
// Builders of the highway patrol scene (build index 1): the world (road, traffic templates,
// patrol cars, radar, environments, level contents) and the HUD (every panel of the mode).
namespace kw {
class World;
}

void BuildPatrolWorld(kw::World& world);
void BuildPatrolHud(kw::World& world);
