/*
 * Checks the local platform services: parsing of ad and remote settings, the full-screen ad stage,
 * the analytics log, stored preferences, simulated mediation and remote fetches. Where a service
 * answers later, the test makes its request and then calls RunDue on a ServicePump with a later
 * time, which runs the callback inside the test. Time is therefore a plain number moved on by
 * hand, and no test sleeps. Tests that touch files use a fixture that gives each one a directory
 * under its own name.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine_api/World.h"
#include "platform/AdSimConfig.h"
#include "platform/AdStage.h"
#include "platform/AnalyticsLog.h"
#include "platform/LocalNativeBridge.h"
#include "platform/LocalRemoteConfig.h"
#include "platform/ServicePump.h"
#include "platform/SimulatedMediationSdk.h"

using kwp::AdSimConfig;

TEST(AdSimConfig, MostSpecificSettingWins) {
  const AdSimConfig c = AdSimConfig::Parse(
      "fill=0.5,rewarded.fill=0.4,mediation.fill=0.3,mediation.rewarded.fill=0,"
      "latency=1-3,direct.errors=3|2,revenue=0.01,autoclose=0");
  // All four fill entries match a mediated rewarded ad, and the one naming both source and format
  // wins. The 0 must count as a value that was set, or 0.3 or 0.4 would show through.
  EXPECT_EQ(c.For("mediation", "rewarded").fill, 0.0);
  // No entry names this pair, so the source's 0.3 beats the general 0.5. In the same way the
  // direct rewarded ad below takes 0.4 from its format.
  EXPECT_EQ(c.For("mediation", "interstitial").fill, 0.3);
  EXPECT_EQ(c.For("direct", "rewarded").fill, 0.4);
  EXPECT_EQ(c.For("direct", "interstitial").fill, 0.5);
  EXPECT_EQ(c.For("direct", "banner").latencyMin, 1.0);
  EXPECT_EQ(c.For("direct", "banner").latencyMax, 3.0);
  // The codes are split at the bar, since a comma ends the entry, and they keep the order written:
  // 3 before 2.
  EXPECT_EQ(c.For("direct", "interstitial").errors, (std::vector<int>{3, 2}));
  // A list given for the direct source does not reach mediation, which keeps its default of one
  // code, 204.
  EXPECT_EQ(c.For("mediation", "interstitial").errors, (std::vector<int>{204}));
  EXPECT_EQ(c.For("mediation", "appopen").revenue, 0.01);
  EXPECT_EQ(c.For("direct", "rewarded").network, "admob");
  EXPECT_FALSE(c.autoClose);
  // The text does not mention pausing, so this checks the default, while autoClose above was
  // switched off by its entry.
  EXPECT_TRUE(c.pauseApp);
}

TEST(AdSimConfig, BadEntriesAreRefusedWithTheirText) {
  // In order: no value, a fill above 1, not a number, an unknown key, an unknown prefix, a range
  // the wrong way round, an empty list, negative revenue, and the source and format prefixes
  // swapped.
  for (const char* bad : {"fill", "fill=2", "fill=abc", "speed=1", "banners.fill=1",
                          "latency=3-1", "errors=", "revenue=-1", "rewarded.mediation.fill=1"}) {
    try {
      AdSimConfig::Parse(bad);
      // ADD_FAILURE does not end the test, so the remaining entries are still tried after one is
      // wrongly accepted.
      ADD_FAILURE() << bad << " was accepted";
    } catch (const std::invalid_argument& e) {
      // The message has to name the --ads option, so whoever typed it can tell which argument was
      // refused.
      EXPECT_NE(std::string(e.what()).find("--ads"), std::string::npos) << bad;
    }
  }
}

TEST(RemoteOptions, ValuesAndOutcomesParse) {
  auto v = kwp::LocalRemoteConfig::ParseValues("Is_Show_Add_Ads=true,Is_Show_AppOpen=false");
  // Parsed values stay text; "true" is not turned into a bool here.
  EXPECT_EQ(v.at("Is_Show_Add_Ads"), "true");
  EXPECT_EQ(v.at("Is_Show_AppOpen"), "false");
  EXPECT_THROW(kwp::LocalRemoteConfig::ParseValues("Is_Show_Add_Ads"), std::invalid_argument);
  EXPECT_THROW(kwp::LocalRemoteConfig::ParseScenario("sometimes"), std::invalid_argument);
}

TEST(AdStage, EarlyCloseEarnsNothingAndTheCountdownEarnsOnce) {
  kw::World world;
  world.MakeCurrent();
  kwp::AdStage stage(false, false);
  // One counter and one list serve both showings, so the totals at the end also prove that the
  // first ad added no reward.
  int earned = 0;
  std::vector<bool> closes;
  auto present = [&] {
    // The ad runs for five seconds. The first callback fires when the reward is earned, the second
    // on closing, with a flag that says whether it was.
    return stage.Present({}, 5.0, [&] { ++earned; }, [&](bool e) { closes.push_back(e); });
  };
  ASSERT_TRUE(present());
  EXPECT_FALSE(present());  // one full-screen ad at a time
  stage.Tick(2.0);
  EXPECT_NEAR(stage.Current()->secondsLeft, 3.0, 1e-6);
  // Closed with three seconds left, so the reward callback stays silent and the close callback
  // gets false.
  stage.Close();
  ASSERT_TRUE(present());
  // Four and two seconds pass the five-second mark, which earns the reward. The third tick runs on
  // after the end and must not earn it again.
  stage.Tick(4.0);
  stage.Tick(2.0);
  stage.Tick(2.0);
  EXPECT_TRUE(stage.Current()->rewardEarned);
  stage.Close();
  EXPECT_EQ(earned, 1);
  EXPECT_EQ(closes, (std::vector<bool>{false, true}));
  // With no ad on the stage Close returns false.
  EXPECT_FALSE(stage.Close());
}

class TempDir : public ::testing::Test {
 protected:
  // The test's name keeps tests of this fixture apart. The seed can repeat between runs, so
  // leftovers under the same name are deleted first. The directory is not created here: the code
  // under test has to do that when it writes.
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() /
          ("kw_platform_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
           "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::filesystem::path dir;
};

TEST_F(TempDir, AnalyticsLinesAreOneJsonObjectPerCall) {
  {
    // The inner scope destroys the log before the file is opened for reading, so both lines are on
    // disk by then.
    kwp::AnalyticsLog log((dir / "analytics.jsonl").string());
    log.Write("events", "Start_Level_1");
    log.Write("custom", "GameData", {{"json", R"({"Level_1":"Start"})"}});
  }
  std::ifstream in(dir / "analytics.jsonl");
  std::string line;
  std::vector<nlohmann::json> lines;
  while (std::getline(in, line)) lines.push_back(nlohmann::json::parse(line));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["service"], "events");
  EXPECT_EQ(lines[0]["event"], "Start_Level_1");
  EXPECT_TRUE(lines[0].contains("time"));
  // JSON passed as a parameter stays one escaped string and is not unfolded into the line's own
  // object.
  EXPECT_EQ(lines[1]["json"], R"({"Level_1":"Start"})");
}

// Over a long session the lines in memory stay a window of the latest and the file rotates by
// size; a mark still reads exactly the lines after it, and an old mark says how many went.
TEST_F(TempDir, AnalyticsLinesStayBoundedInMemoryAndOnDisk) {
  const auto file = dir / "analytics.jsonl";
  kwp::AnalyticsLog log(file.string());
  // Lines of about 200 bytes: past the file's limit a few times over.
  const std::string filler(160, 'x');
  // The count is worked out from the file limit, so the test still overflows the file if that
  // limit is changed.
  const std::size_t lines = 3 * kw::RotatingFile::kDefaultMaxBytes / 200;
  for (std::size_t i = 0; i < lines; ++i) log.Write("events", "Line_" + std::to_string(i), {{"pad", filler}});
  // size() counts the lines ever written, not those still in memory. That is why it can serve as a
  // mark after old lines have gone.
  EXPECT_EQ(log.size(), lines);
  const auto kept = log.Since(0);
  // Memory may hold between one and two windows, which leaves the log room to trim in batches
  // instead of at each write.
  EXPECT_GE(kept.size(), kwp::AnalyticsLog::kWindow);
  EXPECT_LE(kept.size(), 2 * kwp::AnalyticsLog::kWindow);
  // Dropped and kept lines must add up to the total, so no line can vanish uncounted.
  EXPECT_EQ(log.DroppedSince(0) + kept.size(), lines);
  EXPECT_EQ(kept.back()["event"], "Line_" + std::to_string(lines - 1));
  const std::size_t mark = log.size();
  log.Write("events", "After_Mark");
  ASSERT_EQ(log.Since(mark).size(), 1u);
  EXPECT_EQ(log.Since(mark)[0]["event"], "After_Mark");
  EXPECT_EQ(log.DroppedSince(mark), 0u);
  EXPECT_LE(std::filesystem::file_size(file), kw::RotatingFile::kDefaultMaxBytes);
  EXPECT_LE(std::filesystem::file_size(file.string() + ".1"), kw::RotatingFile::kDefaultMaxBytes);
}

TEST_F(TempDir, NativePreferencesSurviveARestartAndADamagedFileIsSetAside) {
  auto log = std::make_shared<kwp::AnalyticsLog>();
  const std::string path = (dir / "native_prefs.json").string();
  {
    // The first bridge is gone before the second opens the same path, so the 1 read back can only
    // come from the file.
    kwp::LocalNativeBridge bridge(log, path);
    bridge.PrefSetInt("isSavedStatistis", 1);
    bridge.PrefSave();
  }
  {
    kwp::LocalNativeBridge bridge(log, path);
    EXPECT_EQ(bridge.PrefGetInt("isSavedStatistis", 0), 1);
  }
  // The stream is a temporary that closes at the end of the statement, so the broken text is fully
  // written before the next bridge reads it.
  std::ofstream(path, std::ios::trunc) << "{not json";
  kw::World world;  // the damaged-file message goes to a world's console
  world.MakeCurrent();
  kwp::LocalNativeBridge bridge(log, path);
  // The saved 1 is lost with the damaged file and the caller's default comes back, yet the old
  // contents stay on disk under the new name.
  EXPECT_EQ(bridge.PrefGetInt("isSavedStatistis", 0), 0);
  EXPECT_TRUE(std::filesystem::exists(path + ".damaged"));
}

// A banner earns when it comes on screen: showing the banner already on screen again (the level
// start and the banner placement both ask for it) is no second impression; hidden and shown again is.
TEST(SimulatedMediation, BannerPaysOncePerDisplay) {
  kw::World world;
  world.MakeCurrent();
  kwp::ServicePump pump;
  auto stage = std::make_shared<kwp::AdStage>(false, false);
  // A fill of 1 and a latency of 0-0 take chance and waiting out of the loads, so one run()
  // settles each request.
  kwp::SimulatedMediationSdk sdk(AdSimConfig::Parse("fill=1,latency=0-0"), stage, pump, nullptr, 1);
  int paid = 0;
  sdk.OnAdRevenuePaid.Add([&](kw::MediatedFormat f, const kw::MediatedAdInfo&) {
    paid += f == kw::MediatedFormat::Banner ? 1 : 0;
  });
  double now = 0;
  auto run = [&] { pump.RunDue(now += 1.0); };
  sdk.InitializeSdk();
  run();
  ASSERT_TRUE(sdk.IsInitialized());
  sdk.CreateBanner("banner-unit", kw::BannerPosition::BottomCenter);
  run();
  sdk.ShowBanner("banner-unit");
  sdk.ShowBanner("banner-unit");
  run();
  EXPECT_EQ(paid, 1);
  sdk.HideBanner("banner-unit");
  sdk.ShowBanner("banner-unit");
  // There is no run() between showing and this check, so the payment has to be raised inside
  // ShowBanner itself.
  EXPECT_EQ(paid, 2);
}

// A scripted outcome list is taken load by load, then the profile applies again; bad outcomes are
// refused at start-up with their text.
TEST(SimulatedMediation, ScriptedOutcomesAreTakenInOrder) {
  kw::World world;
  world.MakeCurrent();
  kwp::ServicePump pump;
  auto stage = std::make_shared<kwp::AdStage>(false, false);
  // Commas separate both the entries and the outcomes. "fail:7" and "ok" have no key of their own,
  // so they continue the rewarded list until mediation.banner.fill starts the next entry.
  const AdSimConfig config =
      AdSimConfig::Parse("fill=1,latency=0-0,mediation.rewarded=fail:3,fail:7,ok,mediation.banner.fill=1");
  kwp::SimulatedMediationSdk sdk(config, stage, pump, nullptr, 1);
  std::vector<std::string> seen;
  // Both handlers write results in the script's own spelling, so they can be compared with the
  // list directly.
  sdk.OnAdLoaded.Add([&](kw::MediatedFormat, const kw::MediatedAdInfo&) { seen.push_back("ok"); });
  sdk.OnAdLoadFailed.Add([&](kw::MediatedFormat, const std::string&, int code) {
    seen.push_back("fail:" + std::to_string(code));
  });
  double now = 0;
  auto run = [&] { pump.RunDue(now += 1.0); };
  sdk.InitializeSdk();
  run();
  // The SDK and this config share one script. The outcome pushed here, after the SDK was built,
  // lines up behind the three parsed ones, and Pending below sees what the SDK has taken.
  config.script->Push("mediation", "rewarded", {false, 5});  // what the adScript command does
  // Four loads meet four outcomes, but the third load succeeds. The fourth request finds that ad
  // still waiting and takes nothing, so three results are seen and one outcome stays pending.
  for (int i = 0; i < 4; ++i) {
    sdk.LoadAd(kw::MediatedFormat::Rewarded, "unit");
    run();
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"fail:3", "fail:7", "ok"}));
  EXPECT_EQ(config.script->Pending("mediation", "rewarded"), 1u) << "the loaded ad waits to be shown";
  EXPECT_THROW(AdSimConfig::Parse("mediation.rewarded=fail:x"), std::invalid_argument);
  EXPECT_THROW(AdSimConfig::Parse("mediation.rewarded=ok,maybe"), std::invalid_argument);
}

TEST(RemoteOptions, EachFetchTakesTheNextOutcomeAndTheLastRepeats) {
  const auto list = kwp::LocalRemoteConfig::ParseScenarios("error,throttled,success");
  EXPECT_EQ(list, (std::vector<kwp::FetchScenario>{kwp::FetchScenario::Error,
                                                   kwp::FetchScenario::Throttled,
                                                   kwp::FetchScenario::Success}));
  // One bad item refuses the whole list, although "error" at its head is valid.
  EXPECT_THROW(kwp::LocalRemoteConfig::ParseScenarios("error,,sometimes"), std::invalid_argument);
  kw::World world;
  world.MakeCurrent();
  kwp::ServicePump pump;
  kwp::LocalRemoteConfig remote({}, {kwp::FetchScenario::Error, kwp::FetchScenario::Success}, pump,
                                nullptr);
  std::vector<kw::LastFetchStatus> statuses;
  double now = 0;
  // Three fetches against two outcomes: the first fails, the second succeeds, and the third
  // repeats the success because the last outcome is never used up.
  for (int i = 0; i < 3; ++i) {
    // The status is read inside the callback, so the service has to update Info() before it
    // reports completion.
    remote.Fetch(0, [&](kw::FetchTaskOutcome) { statuses.push_back(remote.Info().lastFetchStatus); });
    pump.RunDue(now += 1.0);
  }
  EXPECT_EQ(statuses, (std::vector<kw::LastFetchStatus>{kw::LastFetchStatus::Failure,
                                                        kw::LastFetchStatus::Success,
                                                        kw::LastFetchStatus::Success}));
}
