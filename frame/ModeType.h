#pragma once
// The game's modes. Each value is also the build index of the scene that plays the mode; scene 0
// is the start scene and belongs to no mode.
#include <cstdint>
#include <optional>
#include <string_view>

enum class ModeType : std::int32_t {
  MainGame = 1,       // highway patrol
  StoryMode = 2,      // story missions
  KerbwatchSS = 3,    // stop-and-search
  SpeedScanMode = 4,  // speed-scan
};

// The enumerator's name ("MainGame"), or "" for a value that is no mode.
std::string_view ModeTypeName(std::int32_t value);
// The mode of a name as written in content ("MainGame"), if it is one.
std::optional<ModeType> ModeTypeFromName(std::string_view name);
// True for 1..4.
bool IsModeType(std::int32_t value);
