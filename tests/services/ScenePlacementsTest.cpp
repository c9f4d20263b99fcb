// The ad placements inside the real patrol scene, with the local services: the banner when the
// scene starts, an interstitial each time the level end shows, and the pulled-over driver's panel
// only while in-level ads are allowed.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine_api/PlayerPrefs.h"
#include "engine_api/SceneManager.h"
#include "patrol_hud/UIController.h"
#include "patrol_hud/UIManager.h"
#include "platform/AdStage.h"
#include "platform/AnalyticsLog.h"
#include "platform/InstalledPlatform.h"
#include "platform/PlatformOptions.h"
#include "scenes/GameScenes.h"
#include "scenes/LevelCatalogue.h"
#include "tests/support/TestWorld.h"

namespace {

// Boots the real scenes at 60 frames a second with a fixed seed, local ads and a remote setting
// chosen by the test, then waits until scene 1 is active and has settled. Each test marks the
// analytics log, triggers a screen, lets time run and counts the interstitial shows logged since
// the mark. The mark must come before the trigger, or a show logged at once would be missed.
class PatrolWithServices {
 public:
  explicit PatrolWithServices(const std::string& remote)
      : tw({.seed = 3, .fps = 60.0, .scenes = MakeGameScenes(GameLevelCatalogue()), .store = nullptr}) {
    tw->MakeCurrent();
    PlatformOptions o;
    o.dataDir = ":memory:";
    o.ads = "fill=1,latency=0.1,autoclose=1,duration=1";
    o.remote = remote;
    InstallPlatformServices(*tw, o);
    // Both prefs are written before scene 0 loads, so the scenes find level 1 already stored when
    // they start.
    kw::PlayerPrefs::SetInt("currentLevelPref", 1);  // past the lesson
    kw::PlayerPrefs::SetInt("fakeLevelPref", 1);
    kw::SceneManager::LoadScene(0);
    EXPECT_TRUE(tw.RunUntil([] { return kw::SceneManager::GetActiveSceneBuildIndex() == 1; }, 600));
    // Shows logged during these six seconds lie before the marks the tests take later, so they
    // don't count.
    tw.RunSeconds(6.0);  // loading panel; the ads load meanwhile
  }
  int Interstitials(std::size_t since) {
    int n = 0;
    // A show counts under either event name. The service check leaves out lines other services
    // log, so a show reported to several services isn't counted again.
    for (auto& l : kwp::InstalledOf(*tw).analytics->Since(since))
      if (l["service"] == "events" &&
          (l["event"] == "Max_Interstitial_Show" || l["event"] == "Simple_Interstitial_Show"))
        ++n;
    return n;
  }
  std::size_t Mark() { return kwp::InstalledOf(*tw).analytics->size(); }
  kw::test::TestWorld tw;
};

}  // namespace

TEST(ScenePlacements, BannerAtSceneStartAndAnInterstitialAtTheLevelEnd) {
  PatrolWithServices g("Is_Show_Add_Ads=true");
  EXPECT_TRUE(kwp::InstalledOf(*g.tw).stage->bannerVisible());
  const std::size_t mark = g.Mark();
  UIController::Instance()->OnLevelCompleted_();
  g.tw.RunSeconds(0.2);
  EXPECT_EQ(g.Interstitials(mark), 0) << "the request waits a moment after the panel shows";
  // This makes 2.2 s since the level ended. Expecting exactly 1 catches a request that never came
  // as well as a repeated one.
  g.tw.RunSeconds(2.0);
  EXPECT_EQ(g.Interstitials(mark), 1);
  EXPECT_EQ(g.tw->Find("HUD/LevelComplete/AdLoading"), nullptr) << "the loading card is gone";
}

TEST(ScenePlacements, ActionPanelFollowsTheRemoteSwitchAndTheRamReward) {
  struct Case {
    const char* remote;
    bool ramRewardPaid;
    int expected;
  };
  // The first and third cases share the same remote setting, so the drop from 1 to 0 can only come
  // from the reward flag.
  for (const Case& c : {Case{"Is_Show_Add_Ads=true", false, 1}, Case{"Is_Show_Add_Ads=false", false, 0},
                        Case{"Is_Show_Add_Ads=true", true, 0}}) {
    SCOPED_TRACE(std::string(c.remote) + (c.ramRewardPaid ? " after the ram reward" : ""));
    PatrolWithServices g(c.remote);
    // The flag is set before the panel turns active, because activation is what leads to the ad.
    if (c.ramRewardPaid) UIManager::isHitRewWatched() = true;
    const std::size_t mark = g.Mark();
    UIController::Instance()->actionPanel->SetActive(true);
    g.tw.RunSeconds(2.5);
    EXPECT_EQ(g.Interstitials(mark), c.expected);
  }
}
