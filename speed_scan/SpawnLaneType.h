#pragma once
// The two lanes of the speed-scan road: `right` lies 6.5 units to +x of the spawn point, `mid` on
// its own line.
enum class SpawnLaneType { right = 0, mid = 1 };
inline constexpr float kRightLaneOffset = 6.5f;
