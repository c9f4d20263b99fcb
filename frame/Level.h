#pragma once
// One entry of the level catalogue: which mode's scene plays it and which level content of that
// scene it is.
#include <cstdint>

struct Level {
  std::int32_t modeType = 0;  // a ModeType value; the build index of the scene to load
  std::int32_t LevelNo = 0;   // zero-based index of the level content inside that scene
};
