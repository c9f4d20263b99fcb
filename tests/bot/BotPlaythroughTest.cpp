// The bot plays the real game headless on a fresh store, as `kerbwatch --headless --bot` does.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine_api/Component.h"
#include "engine_api/Debug.h"
#include "engine_api/GameObject.h"
#include "engine_api/Time.h"
#include "engine_api/World.h"
#include "engine_api/services/Services.h"
#include "engine/automation/ObjectLookup.h"
#include "platform/LocalDevice.h"
#include "bot/ModePlayer.h"
#include "bot/PatrolPlayer.h"
#include "tests/bot/BotWorld.h"

namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// The first line of the log after `from` that contains `text`, or npos.
std::size_t LoggedAfter(std::size_t from, const std::string& text) {
  const auto& lines = kw::Debug::Lines();
  for (std::size_t i = from; i < lines.size(); ++i)
    if (lines[i].text.find(text) != std::string::npos) return i;
  return std::string::npos;
}

std::size_t Count(const std::string& text) {
  std::size_t n = 0;
  for (const auto& line : kw::Debug::Lines()) n += line.text == text ? 1 : 0;
  return n;
}

}  // namespace

TEST(BotPlaythrough, FreshStorePlaysTheLessonAndTheNextLevelsToTheEnd) {
  BotWorld game(1, LevelCatalogue{{{1, 0}, {1, 1}, {2, 0}, {1, 2}, {1, 3}}, 2000});
  BotOptions options;
  options.levels = 4;  // two patrol levels, the first story mission, the next patrol level
  ASSERT_EQ(game.Play(options), 0) << game.out.str() << game.err.str();

  const std::vector<std::string> report = Lines(game.out.str());
  ASSERT_EQ(report.size(), 5u) << game.out.str();
  const char* modes[] = {"MainGame", "MainGame", "StoryMode", "MainGame"};
  int lastCash = 0;
  for (int i = 0; i < 4; ++i) {
    const std::regex levelLine(std::string(R"(level (\d+) mode )") + modes[i] + R"( outcome complete cash (\d+))");
    std::smatch m;
    ASSERT_TRUE(std::regex_match(report[i], m, levelLine)) << report[i];
    EXPECT_EQ(std::stoi(m[1]), i + 1);
    const int cash = std::stoi(m[2]);
    EXPECT_GT(cash, lastCash) << "every level pays: " << report[i];
    lastCash = cash;
  }
  EXPECT_EQ(report[4].rfind("summary levels 4 complete 4 skipped 0 cash " + std::to_string(lastCash) + " index 4 shown 5 ", 0), 0u)
      << report[4];
  EXPECT_NE(report[4].find("result ok"), std::string::npos) << report[4];

  // The store moved on four levels and holds the cash the report gave.
  EXPECT_EQ(game.PrefInt("currentLevelPref"), 4);
  EXPECT_EQ(game.PrefInt("fakeLevelPref"), 4);
  EXPECT_EQ(game.PrefInt("cashPref"), lastCash);
  // The first level-end car offer is declined and the second claimed with an ad.
  EXPECT_EQ(game.PrefInt("Car1"), -1);
  EXPECT_EQ(game.PrefInt("Car2"), 1);

  // The game's own lines, in the order a player meets them: the first level comes from the
  // launch, a car is locked and scanned (the ram button still locked), the reticle goes back;
  // later levels start from the level end, and the ram button is free from the third level on.
  std::size_t at = 0;
  for (const char* line : {"came here 1", "Start_Level_1", "Color changed to green", "Hit button interactable false",
                           "Color changed to yellow", "set ray back", "Complete_Level_1", "came here 2",
                           "Start_Level_2", "Complete_Level_2", "Start_Level_3", "Complete_Level_3",
                           "Start_Level_4", "Hit button interactable true", "Complete_Level_4"}) {
    const std::size_t found = LoggedAfter(at, line);
    ASSERT_NE(found, std::string::npos) << "\"" << line << "\" not logged after line " << at;
    at = found + 1;
  }
  // The bot waves cars on only while that still counts (the bar under half): each one is a "Return
  // True" of the level script, and none a "Return false".
  std::smatch letGo;
  ASSERT_TRUE(std::regex_search(report[4], letGo, std::regex(R"( letgo (\d+) )"))) << report[4];
  EXPECT_EQ(Count("Return True"), std::stoul(letGo[1]));
  EXPECT_EQ(Count("Return false"), 0u);

  const std::size_t first = LoggedAfter(0, "came here 1");
  EXPECT_EQ(LoggedAfter(first + 1, "came here 1"), std::string::npos) << "only the first level comes from the launch";
}

TEST(BotPlaythrough, SameSeedGivesTheSameReport) {
  BotOptions options;
  options.levels = 2;
  options.verbose = true;
  std::string reports[2];
  for (auto& report : reports) {
    BotWorld game(5);
    ASSERT_EQ(game.Play(options), 0) << game.out.str() << game.err.str();
    report = game.out.str();
  }
  EXPECT_EQ(reports[0], reports[1]);
  EXPECT_NE(reports[0].find("scanned a "), std::string::npos) << "verbose lines are part of the report";
}

// When the bot cannot go on it says so, with what it last saw, and exits non-zero.
TEST(BotPlaythrough, ReportsWhereItIsStuck) {
  struct Case {
    const char* name;
    LevelCatalogue catalogue;
    double timeout;
    const char* out;
    const char* err;
  };
  const Case cases[] = {
      {"a level that does not finish in time", LevelCatalogue{{{1, 0}}, 500}, 20, "",
       "level 1 did not finish within 20 s of game time; last saw: scene 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BotWorld game(2, c.catalogue);
    BotOptions options;
    options.levels = 1;
    options.levelTimeoutSeconds = c.timeout;
    EXPECT_EQ(game.Play(options), 1);
    EXPECT_EQ(game.out.str().rfind(c.out, 0), 0u) << game.out.str();
    EXPECT_NE(game.out.str().find("result stuck"), std::string::npos) << game.out.str();
    EXPECT_NE(game.err.str().find(c.err), std::string::npos) << game.err.str();
  }
}

// A level of a mode the bot has no player for is reported and skipped with the shared skip
// button's ad, never left hanging; the next entry's scene then comes up and its level starts.
TEST(BotPlaythrough, SkipsALevelOfAModeItHasNoPlayerFor) {
  const std::vector<ModePlayerRow> patrolOnly{{1, "MainGame", MakePlayer<PatrolPlayer>}, {3, "KerbwatchSS", {}}};
  BotWorld game(2, LevelCatalogue{{{3, 0}, {1, 0}}, 500});
  BotOptions options;
  options.levels = 1;
  options.players = &patrolOnly;
  ASSERT_EQ(game.Play(options), 0) << game.out.str() << game.err.str();
  const std::vector<std::string> report = Lines(game.out.str());
  ASSERT_EQ(report.size(), 2u) << game.out.str();
  EXPECT_EQ(report[0], "level 1 mode KerbwatchSS outcome unplayed cash 0");
  EXPECT_EQ(report[1].rfind("summary levels 1 complete 0 skipped 0 unplayed 1 cash 0 index 1 shown 2 ", 0), 0u)
      << report[1];
  EXPECT_NE(game.err.str().find("level 1 is a KerbwatchSS level; the bot has no player for that mode"),
            std::string::npos)
      << game.err.str();
  EXPECT_EQ(Count("True Rewarded_SkipLevel"), 1u);
  EXPECT_EQ(Count("True Complete_Level_1"), 0u) << "a skip is not a completion";
  EXPECT_EQ(Count("True Start_Level_2"), 1u) << "the next entry's level started";
  EXPECT_EQ(game.PrefInt("currentLevelPref"), 1);
}

// A bot called again on a world that has run for a while (the soak calls it level by level) times
// each level from when it starts, not from the world's first frame.
TEST(BotPlaythrough, ALevelIsTimedFromItsOwnStartOnAWorldThatRanBefore) {
  BotWorld game(1, LevelCatalogue{{{1, 0}}, 500});
  while (kw::Time::time() < 60.0) game.world->Frame();  // the lesson waits for its first scan meanwhile
  BotOptions options;
  options.levels = 1;
  options.levelTimeoutSeconds = 50;  // the lesson takes about half of that
  ASSERT_EQ(game.Play(options), 0) << game.out.str() << game.err.str();
  EXPECT_EQ(game.out.str().rfind("level 1 mode MainGame outcome complete", 0), 0u) << game.out.str();
}

// On a chase level the runaway is offered once: taken, it is caught and ends the level; let go, the
// level goes on as a patrol and ends by its progress bar.
TEST(BotPlaythrough, ChaseLevelEndsWhetherTheChaseIsTakenOrNot) {
  struct Case {
    BotChasePolicy chase;
    const char* counts;
  };
  const Case cases[] = {
      {BotChasePolicy::Accept, " chase-offers 1 chases 1 chases-won 1 "},
      {BotChasePolicy::Decline, " chase-offers 1 chases 0 chases-won 0 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.counts);
    // The fifth catalogue entry is the first chase level.
    BotWorld game(1, PatrolCatalogue(), {{"currentLevelPref", 4}, {"fakeLevelPref", 4}});
    BotOptions options;
    options.levels = 1;
    options.chase = c.chase;
    ASSERT_EQ(game.Play(options), 0) << game.out.str() << game.err.str();
    EXPECT_EQ(game.out.str().rfind("level 5 mode MainGame outcome complete", 0), 0u) << game.out.str();
    EXPECT_NE(game.out.str().find(c.counts), std::string::npos) << game.out.str();
    EXPECT_EQ(game.PrefInt("currentLevelPref"), 5);
  }
}

// With no ad to be had anywhere, every reward the bot asks for falls through to the plain choice
// (the plain reward, the plain ticket, the car and the chase let go) and the levels still end.
TEST(BotPlaythrough, WithoutAnyAdsEveryLevelStillEnds) {
  BotWorld game(1, GameCatalogue(), {}, "fill=0");
  BotOptions options;
  options.levels = 5;
  ASSERT_EQ(game.Play(options), 0) << game.out.str() << game.err.str();
  const std::string summary = Lines(game.out.str()).back();
  EXPECT_NE(summary.find(" ads 0 "), std::string::npos) << summary;
  EXPECT_EQ(summary.find(" ads-missing 0"), std::string::npos) << summary;
  EXPECT_NE(summary.find(" adfine 0 "), std::string::npos) << summary;
  EXPECT_NE(summary.find(" chases 0 "), std::string::npos) << summary;
  EXPECT_EQ(game.PrefInt("Car2"), -1) << "no car is claimed without its ad";
  EXPECT_EQ(game.PrefInt("currentLevelPref"), 5);
}

namespace {
// The device's network, back after the no-internet panel has stood for `afterFrames` frames.
class NetworkComesBack : public kw::Component {
 public:
  int afterFrames = 0;
  void Update() override {
    kw::GameObject* panel = kw::automation::FindByPath(world(), "CheckInternet/NoInternetCanvas/NoInternetPanel");
    if (!panel || !panel->activeInHierarchy() || ++framesShown_ < afterFrames) return;
    if (auto net = std::dynamic_pointer_cast<kwp::LocalReachability>(world().services().reachability))
      net->SetOnline(true);
  }

 private:
  int framesShown_ = 0;
};
}  // namespace

// Offline, the game stops at its no-internet panel once the lesson is over (the gate's meaning:
// no play without the network). The bot taps Retry a few times and then says plainly where it
// stopped; when the network comes back meanwhile, a Retry lets it play on.
TEST(BotPlaythrough, StopsAtTheNoInternetPanelUnlessTheNetworkComesBack) {
  {
    BotWorld game(1, GameCatalogue(), {}, "", /*offline=*/true);
    BotOptions options;
    options.levels = 3;
    EXPECT_EQ(game.Play(options), 1);
    const std::string summary = Lines(game.out.str()).back();
    EXPECT_NE(summary.find(" result offline"), std::string::npos) << summary;
    EXPECT_NE(game.err.str().find("stopped at the no-internet panel"), std::string::npos) << game.err.str();
    EXPECT_EQ(game.err.str().find("stuck"), std::string::npos) << game.err.str();
  }
  {
    BotWorld game(1, GameCatalogue(), {}, "", /*offline=*/true);
    kw::GameObject* net = game.world->CreateGameObject("NetworkComesBack");
    net->AddComponent<NetworkComesBack>()->afterFrames = 400;  // after the second Retry
    game.world->DontDestroyOnLoad(net);
    BotOptions options;
    options.levels = 2;
    ASSERT_EQ(game.Play(options), 0) << game.out.str() << game.err.str();
    EXPECT_NE(Lines(game.out.str()).back().find(" result ok"), std::string::npos) << game.out.str();
    EXPECT_EQ(game.PrefInt("currentLevelPref"), 2);
  }
}
