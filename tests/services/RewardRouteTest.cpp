#include "engine_api/PlayerPrefs.h"
#include "frame/PrefsManager.h"
#include "patrol_hud/UIManager.h"
#include "services/Data_GP.h"
#include "services/IapPanel.h"
#include "services/RewardRoute.h"
#include "services/RewardedAdsController.h"
#include "tests/services/ServicesWorld.h"

// The route without an ad: a request stores the code, a reward notification grants it.
class RewardRouteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    w = std::make_unique<ServicesWorld>(Options("fill=0"));
    w->Seconds(1);
    panel = w->world->CreateGameObject("Panel")->AddComponent<IapPanel>();
  }
  std::unique_ptr<ServicesWorld> w;
  IapPanel* panel = nullptr;
};

TEST_F(RewardRouteTest, EveryCodeReportsItsEventAndPath) {
  const std::vector<std::pair<const char*, const char*>> expected{
      {"Rewarded_Collect_Fine", R"({"Rewarded":"CollectFine"})"},
      {"Rewarded_GetCash_LevelComplete", R"({"Rewarded":{"LevelComplete":"GetCash"}})"},
      {"Rewarded_LevelComplete_CarUnlocked", R"({"Rewarded":{"LevelComplete":"CarUnlock"}})"},
      {"Rewarded_SkipLevel", R"({"Rewarded":"SkipLevel"})"},
      {"Rewarded_GetCash_Menu", R"({"Rewarded":{"MainMenu":"GetCash"}})"},
      {"Rewarded_Chase_Mission", R"({"Rewarded":"ChaseMission"})"},
      {"Rewarded_Vid_Siren_Light", R"({"Rewarded":"SirenUnlock"})"},
      {"Rewarded_Vid_Car_Unlocked", R"({"Rewarded":"CarUnlock"})"},
      {"Rewarded_Vid_Siren_Light", R"({"Rewarded":"SirenLight"})"},
      {"Rewarded_Vid_Car_Unlocked", R"({"Rewarded":"CarUnlock"})"},
      {"Rewarded_PoliceLady_Customization_Level_Complete",
       R"({"Rewarded":{"LevelComplete":"PoliceLady"}})"},
      {"Rewarded_PoliceLady_Customization_MainMenu", R"({"Rewarded":{"MainMenu":"PoliceLady"}})"},
      {"Rewarded_Hit_Bttn_Unlocked", R"({"Rewarded":"HitButtonUnlock"})"},
  };
  for (int code = 1; code <= 13; ++code) {
    const auto mark = w->Mark();
    panel->ShowRewardedAd(code);
    Data_GP::RewardedAdWatched();
    auto events = w->Events("events", mark);
    auto custom = w->Lines("custom", mark);
    ASSERT_EQ(custom.size(), 1u) << code;
    EXPECT_EQ(events.back(), expected[code - 1].first) << code;
    EXPECT_EQ(custom[0]["json"], expected[code - 1].second) << code;
  }
}

TEST_F(RewardRouteTest, CodesWithoutARowDoNothing) {
  for (int code : {0, 14, -1}) {
    Data_GP::AdType() = code;
    const int cash = PrefsManager::GetCash();
    const auto mark = w->Mark();
    Data_GP::RewardedAdWatched();
    EXPECT_EQ(w->Mark(), mark) << code;
    EXPECT_EQ(PrefsManager::GetCash(), cash);
  }
}

TEST_F(RewardRouteTest, TheLastRequestBeforeTheRewardWins) {
  int sirens = 0, cars = 0;
  RewardRoute::InstallOperation(7, [&] { ++sirens; });
  RewardRoute::InstallOperation(8, [&] { ++cars; });
  panel->ShowRewardedAd(7);
  panel->ShowRewardedAd(8);
  const auto mark = w->Mark();
  Data_GP::RewardedAdWatched();
  EXPECT_EQ(sirens, 0);
  EXPECT_EQ(cars, 1);
  EXPECT_EQ(w->Events("events", mark), std::vector<std::string>{"Rewarded_Vid_Car_Unlocked"});
  // The code is never consumed: a second notification grants the same row again.
  Data_GP::RewardedAdWatched();
  EXPECT_EQ(cars, 2);
}

TEST_F(RewardRouteTest, MenuCashAndRamUnlockPersist) {
  PrefsManager::SetCash(250);
  panel->ShowRewardedAd(5);
  Data_GP::RewardedAdWatched();
  EXPECT_EQ(PrefsManager::GetCash(), 1250);

  EXPECT_FALSE(UIManager::isHitRewWatched());
  panel->ShowRewardedAd(13);
  Data_GP::RewardedAdWatched();
  EXPECT_EQ(kw::PlayerPrefs::GetInt("HitBttnUnlockedPref"), 1);
  EXPECT_TRUE(UIManager::isHitRewWatched());
}

TEST_F(RewardRouteTest, NoAdAnywhereShowsTheToastAndGrantsNothing) {
  const int cash = PrefsManager::GetCash();
  const auto mark = w->Mark();
  panel->ShowRewardedAd(5);
  w->Seconds(10);
  EXPECT_EQ(PrefsManager::GetCash(), cash);
  EXPECT_TRUE(w->HasEvent("No_Rewarded_Avaliable_Internet", mark));
  EXPECT_FALSE(w->HasEvent("Rewarded_GetCash_Menu", mark));
  EXPECT_EQ(Data_GP::AdType(), 5);
}

// Without an ad manager the request path fails; the failure becomes a progression warning and
// the game goes on. Without the reward controller the code is only stored.
TEST(RewardRequestFailures, ReportedAsAWarningOrEndedSilently) {
  ServicesWorld w(Options("fill=0"), false);
  auto* panel = w.world->CreateGameObject("Panel")->AddComponent<IapPanel>();
  auto mark = w.Mark();
  panel->ShowRewardedAd(4);
  EXPECT_EQ(Data_GP::AdType(), 4);
  EXPECT_EQ(w.Mark(), mark);

  w.world->CreateGameObject("Data_GP")->AddComponent<RewardedAdsController>();
  mark = w.Mark();
  panel->ShowRewardedAd(6);
  EXPECT_EQ(Data_GP::AdType(), 6);
  auto lines = w.Lines("progression", mark);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]["severity"], "Warning");
  EXPECT_EQ(lines[0]["message"].get<std::string>().rfind("ShowRewarded Ads Here", 0), 0u);
  EXPECT_EQ(w.Mark(), mark + 1);
}
