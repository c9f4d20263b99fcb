/*
 * Translates mode values and names both ways by walking one small table, which also decides what
 * counts as a mode.
 */
#include "frame/ModeType.h"

#include <array>
#include <utility>

namespace {
constexpr std::array<std::pair<ModeType, std::string_view>, 4> kNames{{
    {ModeType::MainGame, "MainGame"},
    {ModeType::StoryMode, "StoryMode"},
    {ModeType::KerbwatchSS, "KerbwatchSS"},
    {ModeType::SpeedScanMode, "SpeedScanMode"},
}};
}  // namespace

std::string_view ModeTypeName(std::int32_t value) {
  for (auto& [mode, name] : kNames)
    if (static_cast<std::int32_t>(mode) == value) return name;
  return {};
}

std::optional<ModeType> ModeTypeFromName(std::string_view name) {
  for (auto& [mode, n] : kNames)
    if (n == name) return mode;
  return std::nullopt;
}

// Relies on each name in kNames being non-empty; a new mode needs its row there.
bool IsModeType(std::int32_t value) { return !ModeTypeName(value).empty(); }
