#include "bot/ModePlayer.h"

#include "bot/PatrolPlayer.h"
#include "bot/StopSearchPlayer.h"
#include "bot/StoryPlayer.h"
#include "bot/SpeedScanPlayer.h"

// One row per mode scene, by build index. A mode's player goes in its row's last field; a row
// whose field is empty is a mode the bot skips.
const std::vector<ModePlayerRow>& ModePlayers() {
  static const std::vector<ModePlayerRow> rows{
      {1, "MainGame", MakePlayer<PatrolPlayer>},

      {2, "StoryMode", MakePlayer<StoryPlayer>},

      {3, "KerbwatchSS", MakePlayer<StopSearchPlayer>},

      {4, "SpeedScanMode", MakePlayer<SpeedScanPlayer>, "HUD/MainMenu/TapToPlay"},
  };
  return rows;
}

const ModePlayerRow* ModePlayerFor(int scene, const std::vector<ModePlayerRow>& table) {
  for (const auto& row : table)
    if (row.scene == scene) return &row;
  return nullptr;
}
