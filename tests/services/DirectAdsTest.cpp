/*
 * Runs ad requests from the reward panel or an action panel through to the simulated ad stage and
 * checks cash, events and log lines. The option string decides which network and format can fill,
 * and so which ad a request ends up with. Each world needs a few simulated seconds first so that
 * ads are loaded. Reward code 5, used throughout, pays 1000 cash, so the balance is set to 0
 * beforehand and then shows how many times a reward was granted.
 */
#include "engine_api/Time.h"
#include "frame/PrefsManager.h"
#include "patrol/ScanManager.h"
#include "patrol_hud/MainGameTutorialController.h"
#include "patrol_hud/UIManager.h"
#include "services/AdMob_GP.h"
#include "services/AdsManager.h"
#include "services/Adscaller_GP.h"
#include "services/Data_GP.h"
#include "services/IapPanel.h"
#include "services/firebasecall.h"
#include "tests/services/ServicesWorld.h"

// End to end on the simulated networks: the ads load, show on the ad stage, run their course or
// are closed early.
TEST(DirectAds, InterstitialInPlaceOfRewardedPaysTheFrameAfterItCloses) {
  // Only direct interstitials can fill, so the rewarded request has to fall back to one. With
  // autoclose=0 the ad stays on the stage until Close is called.
  ServicesWorld w(Options("mediation.fill=0,direct.rewarded.fill=0,direct.interstitial.fill=1,"
                          "duration=3,autoclose=0"));
  w.Seconds(3);
  auto* panel = w.PlaceRewardPanel();
  PrefsManager::SetCash(0);
  const auto mark = w.Mark();
  panel->ShowRewardedAd(5);
  auto ad = w.platform().stage->Current();
  ASSERT_TRUE(ad);
  EXPECT_EQ(ad->source, "direct");
  EXPECT_EQ(ad->format, "interstitial");
  bool placement = false;
  for (auto& l : w.Lines("progression", mark))
    placement |= l.value("placement", "") == "Simple_Admob_inter_rewarded";
  EXPECT_TRUE(placement);
  w.Seconds(4);  // ran its course; waits for the close button
  EXPECT_EQ(PrefsManager::GetCash(), 0);
  ASSERT_TRUE(w.platform().stage->Close());
  EXPECT_EQ(PrefsManager::GetCash(), 0);  // paid in the next frame update, not in the callback
  w.Frames(1);
  EXPECT_EQ(PrefsManager::GetCash(), 1000);
  EXPECT_TRUE(w.HasEvent("Rewarded_VideoInterstitial_Done", mark));
  // Further frames must not pay again: the pending reward is used up by the first payout.
  w.Frames(5);
  EXPECT_EQ(PrefsManager::GetCash(), 1000);
}

TEST(DirectAds, PlainInterstitialAndEarlyClosedRewardedPayNothing) {
  ServicesWorld w(Options("mediation.fill=0,direct.fill=1,duration=5,autoclose=0"));
  w.Seconds(3);
  auto* panel = w.PlaceRewardPanel();
  PrefsManager::SetCash(0);
  // Stores a reward code by hand, so that an interstitial wrongly treated as rewarded would pay
  // 1000. Without a code, the zero balance below would prove little.
  Data_GP::AdType() = 5;
  ASSERT_TRUE(AdMob_GP::Instance()->ShowAdMobSimpleInterstitial(false));
  w.Seconds(6);
  w.platform().stage->Close();
  w.Frames(2);
  EXPECT_EQ(PrefsManager::GetCash(), 0);

  w.Seconds(3);  // the next interstitial and the rewarded ad are loaded
  panel->ShowRewardedAd(5);
  auto ad = w.platform().stage->Current();
  ASSERT_TRUE(ad);
  EXPECT_EQ(ad->format, "rewarded");
  // Two of the five seconds, so closing now must count as not watched.
  w.Seconds(2);
  w.platform().stage->Close();  // before it ran its course
  w.Frames(2);
  EXPECT_EQ(PrefsManager::GetCash(), 0);
}

TEST(DirectAds, RewardedWatchedToTheEndPaysOnce) {
  // No autoclose=0 here: the ad leaves the stage by itself after its five seconds, and the test
  // never calls Close.
  ServicesWorld w(Options("mediation.fill=0,direct.fill=1,duration=5"));
  w.Seconds(3);
  auto* panel = w.PlaceRewardPanel();
  PrefsManager::SetCash(0);
  const auto mark = w.Mark();
  panel->ShowRewardedAd(5);
  w.Seconds(6);
  EXPECT_FALSE(w.platform().stage->Current());
  EXPECT_EQ(PrefsManager::GetCash(), 1000);
  EXPECT_TRUE(w.HasEvent("Rewarded_Admob_Show", mark));
  auto impression = w.Lines("events", mark);
  bool admob = false;
  for (auto& l : impression)
    admob |= l["event"] == "ad_impression" && l["params"][0]["value"] == "admob";
  EXPECT_TRUE(admob);
}

TEST(DirectAds, MediatedRewardedPaysThroughTheSdkCallback) {
  ServicesWorld w(Options("direct.fill=0,mediation.fill=1,duration=4",
                          "Is_Show_Add_Ads=true"));
  w.Seconds(4);
  auto* panel = w.PlaceRewardPanel();
  PrefsManager::SetCash(0);
  panel->ShowRewardedAd(5);
  auto ad = w.platform().stage->Current();
  ASSERT_TRUE(ad);
  EXPECT_EQ(ad->source, "mediation");
  w.Seconds(5);
  EXPECT_EQ(PrefsManager::GetCash(), 1000);
  EXPECT_TRUE(w.Logged("Rewarded ad received reward"));
  EXPECT_TRUE(w.Logged("Rewarded ad dismissed"));
}

// Each row after "allowed" changes exactly one field from it, so a failing name points at the one
// condition that was ignored.
struct ActionPanelCase {
  const char* name;
  bool tutorialRunning;
  const char* remote;
  bool ramRewardPaid;
  bool lessonPlayedHere;
  bool expectAd;
};

TEST(DirectAds, ActionPanelsAskOnlyWhenInLevelAdsAreAllowed) {
  const std::vector<ActionPanelCase> cases{
      {"allowed", false, "Is_Show_Add_Ads=true", false, false, true},
      {"tutorial running", true, "Is_Show_Add_Ads=true", false, false, false},
      {"lesson ended on this level", false, "Is_Show_Add_Ads=true", false, true, false},
      {"remote switch off", false, "Is_Show_Add_Ads=false", false, false, false},
      {"after the ram reward", false, "Is_Show_Add_Ads=true", true, false, false},
  };
  for (const auto& c : cases) {
    ServicesWorld w(Options("direct.fill=1,mediation.fill=0", c.remote));
    w.Seconds(3);
    // These flags are static, so every case writes both, including the false values, and inherits
    // nothing from the case before it.
    MainGameTutorialController::isMainGameTutorialLevel() = c.tutorialRunning;
    UIManager::isHitRewWatched() = c.ramRewardPaid;
    w.world->CreateGameObject("ScanManager")->AddComponent<ScanManager>()->wasTutLevel =
        c.lessonPlayedHere;
    auto* go = w.world->CreateGameObject("ActionPanel");
    // Kept inactive until isActionPanel is set, so the flag is already in place when the component
    // first becomes active.
    go->SetActive(false);
    go->AddComponent<Adscaller_GP>()->isActionPanel = true;
    go->SetActive(true);
    w.Seconds(0.1);
    EXPECT_EQ(static_cast<bool>(w.platform().stage->Current()), c.expectAd) << c.name;
  }
}
