#pragma once
// The traffic car templates "Car_1" ... "Car_5" and "Van": body, driving, identity, driver seat,
// outline, headlights, and the pull-over, window, drive-off and hit clips. "Car_5" is a police
// car in traffic.
#include <memory>
#include <vector>

#include "engine_api/Prefab.h"
#include "patrol/CarID.h"

std::vector<kw::Prefab> MakeWorldTrafficCars(std::shared_ptr<const CarID> carID);
