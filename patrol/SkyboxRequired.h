#pragma once
// The three looks of the patrol road.
enum class SkyboxRequired {
  cityDay = 0,
  cityNight = 1,
  desert = 2,
};
