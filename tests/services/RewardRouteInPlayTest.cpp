// The reward route inside the real game: the patrol scene's HUD and scan flow receive the
// rewards, and the analytics file shows the grant between the level funnel's records.
#include <gtest/gtest.h>

#include "engine_api/PlayerPrefs.h"
#include "engine_api/SceneManager.h"
#include "engine_api/UI.h"
#include "platform/AnalyticsLog.h"
#include "platform/InstalledPlatform.h"
#include "platform/PlatformOptions.h"
#include "patrol_hud/UIManager.h"
#include "scenes/GameScenes.h"
#include "scenes/LevelCatalogue.h"
#include "services/Data_GP.h"
#include "services/IapPanel.h"
#include "tests/support/AnalyticsEvents.h"
#include "tests/support/TestWorld.h"

namespace {


}  // namespace

TEST(RewardRouteInPlay, SkipLevelAndRamUnlockReachThePatrolScene) {
  // The game's patrol entries alone: the skip lands on the next patrol level.
  LevelCatalogue patrol = GameLevelCatalogue();
  std::erase_if(patrol.levels, [](const Level& l) { return l.modeType != 1; });
  kw::test::TestWorld tw({.seed = 3, .fps = 60.0, .scenes = MakeGameScenes(patrol),
                          .store = nullptr});
  tw->MakeCurrent();
  PlatformOptions o;
  o.dataDir = ":memory:";
  o.ads = "fill=0";  // no ad anywhere: the rewards below come from the handler alone
  InstallPlatformServices(*tw, o);
  kw::PlayerPrefs::SetInt("currentLevelPref", 3);  // a patrol level past the lesson, with one after it
  kw::PlayerPrefs::SetInt("fakeLevelPref", 1);
  kw::SceneManager::LoadScene(0);
  ASSERT_TRUE(tw.RunUntil([] { return kw::SceneManager::GetActiveSceneBuildIndex() == 1; }, 600));
  tw.RunSeconds(4.0);
  auto* play = tw->Find("HUD/MainMenu/PlayButton")->GetComponent<kw::Button>();
  ASSERT_TRUE(play && play->Press());
  tw.RunSeconds(3.0);
  auto& analytics = *kwp::InstalledOf(*tw).analytics;

  // Skip level: refused without an ad, granted when the ad pays.
  std::size_t mark = analytics.size();
  ASSERT_NE(IapPanel::Instance(), nullptr);
  IapPanel::Instance()->ShowRewardedAd(4);
  tw.RunSeconds(1.0);
  EXPECT_EQ(kw::PlayerPrefs::GetInt("currentLevelPref"), 3);
  Data_GP::RewardedAdWatched();
  tw.RunSeconds(6.0);
  EXPECT_EQ(kw::PlayerPrefs::GetInt("currentLevelPref"), 4);
  EXPECT_EQ(AnalyticsEvents(*tw, mark), (std::vector<std::string>{"No_Rewarded_Avaliable_Internet",
                                                         "Rewarded_SkipLevel", "Start_Level_3"}));

  // The ram unlock in the next level: stored for later runs, the flag that stops in-level ads.
  mark = analytics.size();
  ASSERT_NE(IapPanel::Instance(), nullptr);
  IapPanel::Instance()->ShowRewardedAd(13);
  Data_GP::RewardedAdWatched();
  EXPECT_EQ(kw::PlayerPrefs::GetInt("HitBttnUnlockedPref"), 1);
  EXPECT_TRUE(UIManager::isHitRewWatched());
  auto lines = analytics.Since(mark);
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[lines.size() - 2]["event"], "Rewarded_Hit_Bttn_Unlocked");
  EXPECT_EQ(lines.back()["json"], R"({"Rewarded":"HitButtonUnlock"})");
}
