#pragma once
// How many lanes the level's road has.
enum class TotalLanes {
  Lane_2 = 0,
  Lane_3 = 1,
  Lane_4 = 2,
};
