// The bot plays the three story missions from a fresh store through taps alone, rewinds
// included, and a second run with the same seed prints the same report.
#include <gtest/gtest.h>

#include "tests/bot/BotWorld.h"

namespace {
LevelCatalogue StoryOnly() {
  LevelCatalogue c;
  c.levels = {{2, 0}, {2, 1}, {2, 2}};
  c.loadingDelayTime = 500;
  return c;
}

std::size_t CountLogged(const std::string& text) {
  std::size_t n = 0;
  for (auto& l : kw::Debug::Lines()) n += l.text.find(text) != std::string::npos ? 1 : 0;
  return n;
}
}  // namespace

TEST(StoryBot, PlaysTheThreeMissionsWithTheirRewindsTheSameWayTwice) {
  std::string first;
  for (int run = 0; run < 2; ++run) {
    const std::size_t failsBefore = CountLogged("Story_Level_Fail");
    BotWorld bot(1, StoryOnly());
    BotOptions options;
    options.levels = 0;  // one pass of the catalogue
    ASSERT_EQ(bot.Play(options), 0) << bot.err.str() << bot.out.str();
    const std::string report = bot.out.str();
    for (const char* line : {"level 1 mode StoryMode outcome complete", "level 2 mode StoryMode outcome complete",
                             "level 3 mode StoryMode outcome complete"})
      EXPECT_NE(report.find(line), std::string::npos) << report;
    // The second mission is the detour level: every decision's other answer first, so all three
    // fail scenes play, each reported once, and the story rewinds from each.
    EXPECT_NE(report.find("decisions 12 detours 3 fails 3 result ok"), std::string::npos) << report;
    EXPECT_EQ(CountLogged("Story_Level_Fail") - failsBefore, 3u);
    EXPECT_EQ(bot.PrefInt("currentLevelPref"), 0);  // round the catalogue
    EXPECT_EQ(bot.PrefInt("fakeLevelPref"), 3);
    if (run == 0) first = report;
    else EXPECT_EQ(report, first);
  }
}
