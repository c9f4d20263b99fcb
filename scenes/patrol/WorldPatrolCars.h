#pragma once
// The garage's patrol cars, in car-index order, each with its component record: camera points,
// outside body and cockpit, five kinds of siren light and the right-side wheel spinners.
#include <vector>

#include "engine_api/Prefab.h"

std::vector<kw::Prefab> MakeWorldPatrolCars();
class PlayerComponents;
namespace kw {
class GameObject;
}
// The five siren lights on a car's roof at height `roof`, the first shown, each a LightComponents
// whose `myLight` flashes; appended to `parts.mySirens` in siren-index order.
void AddWorldSirens(kw::GameObject& car, PlayerComponents& parts, float roof);

// How many siren lights every patrol car carries.
constexpr int kWorldSirenCount = 5;
