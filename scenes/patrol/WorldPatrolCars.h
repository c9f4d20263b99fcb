#pragma once
// The garage's patrol cars, in car-index order, each with its component record: camera points,
// outside body and cockpit, five kinds of siren light and the right-side wheel spinners.
#include <vector>

#include "engine_api/Prefab.h"

std::vector<kw::Prefab> MakeWorldPatrolCars();

// How many siren lights every patrol car carries.
constexpr int kWorldSirenCount = 5;
