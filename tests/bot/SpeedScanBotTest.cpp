// The bot plays every speed-scan level from a fresh store through the screen alone.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "bot/ModePlayer.h"
#include "tests/bot/BotWorld.h"

TEST(SpeedScanBot, PlaysEveryLevelOfTheModeFromAFreshStore) {
  LevelCatalogue catalogue;
  catalogue.loadingDelayTime = 500;
  for (int i = 0; i < 6; ++i) catalogue.levels.push_back(Level{4, i});
  BotWorld game(1, catalogue);
  BotOptions options;
  options.levels = 6;
  ASSERT_EQ(game.Play(options), 0) << game.out.str() << game.err.str();
  std::istringstream report(game.out.str());
  std::vector<std::string> lines;
  for (std::string line; std::getline(report, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), 7u) << game.out.str();
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(lines[i].rfind("level " + std::to_string(i + 1) + " mode SpeedScanMode outcome complete", 0), 0u)
        << lines[i];
  // The over-speeder level is only won with the strip.
  EXPECT_NE(lines[6].find(" spikes 1 "), std::string::npos) << lines[6];
  EXPECT_EQ(game.PrefInt("currentLevelPref"), 0) << "the six-entry catalogue wrapped";
}
