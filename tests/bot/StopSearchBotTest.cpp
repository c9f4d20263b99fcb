// The bot plays every stop-and-search level from a fresh store: each level's outcome shows in
// its report, the store and the analytics (a fail and its retry, the defusals, the shoot-out, the
// outfit offers and the selection stage).
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/AnalyticsLog.h"
#include "platform/InstalledPlatform.h"
#include "tests/bot/BotWorld.h"

namespace {

LevelCatalogue StopSearchLevels() {
  LevelCatalogue c;
  for (int i = 0; i < 7; ++i) c.levels.push_back({3, i});
  return c;
}

std::vector<std::string> EventsOf(kw::World& world) {
  std::vector<std::string> out;
  for (auto& l : kwp::InstalledOf(world).analytics->Since(0))
    if (l["service"] == "events") out.push_back(l["event"]);
  return out;
}

bool Has(const std::vector<std::string>& list, const std::string& item) {
  for (const auto& s : list)
    if (s == item) return true;
  return false;
}

}  // namespace

TEST(StopSearchBot, PlaysEveryLevelFromAFreshStore) {
  BotWorld game(1, StopSearchLevels());
  BotOptions options;
  options.levels = 7;
  ASSERT_EQ(game.Play(options), 0) << game.out.str() << game.err.str();
  std::istringstream report(game.out.str());
  std::string line;
  int levels = 0;
  while (std::getline(report, line))
    if (line.rfind("level ", 0) == 0) {
      ++levels;
      EXPECT_NE(line.find(" mode KerbwatchSS outcome complete "), std::string::npos) << line;
    }
  EXPECT_EQ(levels, 7);
  const std::string summary = game.out.str().substr(game.out.str().find("summary"));
  for (const char* count : {" ss-arrests 5 ", " ss-releases 2 ", " ss-fails 1 ", " ss-searches 1 ",
                            " ss-defused 2 ", " ss-shootouts 1 "})
    EXPECT_NE(summary.find(count), std::string::npos) << count << " in " << summary;
  EXPECT_EQ(game.PrefInt("currentLevelPref"), 0) << "one pass wraps to the first entry";
  EXPECT_EQ(game.PrefInt("fakeLevelPref"), 7);
  // The stage's claim, then the offer after the first search level: two outfits won, the offer's
  // one in use, and the shoot-out fought in it.
  EXPECT_NE(summary.find(" ss-outfits 2 "), std::string::npos) << summary;
  EXPECT_EQ(game.PrefInt("policeLadyLockPref0"), 1);
  EXPECT_EQ(game.PrefInt("policeLadyLockPref1"), 1);
  EXPECT_EQ(game.PrefInt("policeLadyLockPref2"), 1);
  EXPECT_EQ(game.PrefInt("policeLadyLockPref3"), 0);
  EXPECT_EQ(game.PrefInt("currentPoliceVariantPref"), 1);
  const auto events = EventsOf(*game.world);
  for (int n = 1; n <= 7; ++n) EXPECT_TRUE(Has(events, "Complete_Level_" + std::to_string(n))) << n;
  EXPECT_TRUE(Has(events, "Fail_Level_4")) << "the wrong plate let go once fails the level";
}
