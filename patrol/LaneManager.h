#pragma once
// The level's road description: how many lanes the cars may use.
#include "engine_api/Component.h"
#include "patrol/TotalLanes.h"

class LaneManager : public kw::Component {
 public:
  TotalLanes _TotalLanes = TotalLanes::Lane_3;
};
