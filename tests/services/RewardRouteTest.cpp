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

// The event and custom-event path each code reports when granted.
TEST(RewardRouteTable, EveryCodeHasItsEventAndPath) {
  struct Row {
    RewardCode code;
    const char* event;
    std::vector<std::string> path;
  };
  const Row expected[] = {
      {RewardCode::CollectFine, "Rewarded_Collect_Fine", {"Rewarded", "CollectFine"}},
      {RewardCode::LevelCashMultiplied, "Rewarded_GetCash_LevelComplete", {"Rewarded", "LevelComplete", "GetCash"}},
      {RewardCode::LevelEndCarUnlock, "Rewarded_LevelComplete_CarUnlocked", {"Rewarded", "LevelComplete", "CarUnlock"}},
      {RewardCode::SkipLevel, "Rewarded_SkipLevel", {"Rewarded", "SkipLevel"}},
      {RewardCode::MenuCash, "Rewarded_GetCash_Menu", {"Rewarded", "MainMenu", "GetCash"}},
      {RewardCode::ChaseMission, "Rewarded_Chase_Mission", {"Rewarded", "ChaseMission"}},
      {RewardCode::SirenLight, "Rewarded_Vid_Siren_Light", {"Rewarded", "SirenUnlock"}},
      {RewardCode::CarUnlock, "Rewarded_Vid_Car_Unlocked", {"Rewarded", "CarUnlock"}},
      {RewardCode::SpeedScanSirenLight, "Rewarded_Vid_Siren_Light", {"Rewarded", "SirenLight"}},
      {RewardCode::SpeedScanCarUnlock, "Rewarded_Vid_Car_Unlocked", {"Rewarded", "CarUnlock"}},
      {RewardCode::OfficerVariantLevelEnd, "Rewarded_PoliceLady_Customization_Level_Complete",
       {"Rewarded", "LevelComplete", "PoliceLady"}},
      {RewardCode::OfficerVariantMenu, "Rewarded_PoliceLady_Customization_MainMenu",
       {"Rewarded", "MainMenu", "PoliceLady"}},
      {RewardCode::RamButtonUnlock, "Rewarded_Hit_Bttn_Unlocked", {"Rewarded", "HitButtonUnlock"}},
  };
  for (int code = 1; code <= 13; ++code) {
    const RewardRoute::Row* row = RewardRoute::Find(code);
    ASSERT_NE(row, nullptr) << code;
    EXPECT_EQ(static_cast<int>(row->code), code);
    EXPECT_EQ(static_cast<int>(expected[code - 1].code), code);
    EXPECT_STREQ(row->eventName, expected[code - 1].event) << code;
    EXPECT_EQ(row->path, expected[code - 1].path) << code;
  }
}

// A scene without the controller a reward belongs to (here: no HUD, garage, scan flow or
// customization at all) takes no reward and reports none, for every code; so does a code with no
// row.
TEST_F(RewardRouteTest, WithoutItsControllerACodeGrantsAndReportsNothing) {
  PrefsManager::SetCash(250);
  for (int code : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, -1}) {
    Data_GP::AdType() = code;
    const auto mark = w->Mark();
    EXPECT_FALSE(RewardRoute::Grant(code)) << code;
    Data_GP::RewardedAdWatched();
    EXPECT_EQ(w->Mark(), mark) << code;
  }
  EXPECT_EQ(PrefsManager::GetCash(), 250);
  EXPECT_EQ(kw::PlayerPrefs::GetInt("HitBttnUnlockedPref", 0), 0);
  EXPECT_FALSE(UIManager::isHitRewWatched());
}

// With the HUD controller in the scene: the menu cash pays exactly 1000 and reports its event and
// path; two requests then one notification grant only the last one; the code is never consumed.
TEST_F(RewardRouteTest, TheLastRequestBeforeTheRewardWins) {
  panel = w->PlaceRewardPanel();
  w->Frames(1);
  PrefsManager::SetCash(250);
  PrefsManager::SetCurrentLevel(0);
  panel->ShowRewardedAd(RewardCode::SkipLevel);
  panel->ShowRewardedAd(RewardCode::MenuCash);
  auto mark = w->Mark();
  Data_GP::RewardedAdWatched();
  EXPECT_EQ(PrefsManager::GetCash(), 1250);
  EXPECT_EQ(PrefsManager::GetCurrentLevel(), 0) << "the skip was not the last request";
  EXPECT_EQ(w->Events("events", mark), std::vector<std::string>{"Rewarded_GetCash_Menu"});
  auto custom = w->Lines("custom", mark);
  ASSERT_EQ(custom.size(), 1u);
  EXPECT_EQ(custom[0]["json"], R"({"Rewarded":{"MainMenu":"GetCash"}})");

  Data_GP::RewardedAdWatched();
  EXPECT_EQ(PrefsManager::GetCash(), 2250);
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
