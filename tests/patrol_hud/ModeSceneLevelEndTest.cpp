// The shared HUD in a scene of another mode than the patrol: the speed-scan scene, placed first in
// a small catalogue of the real game, shows mood lines and ends its level through the same HUD.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine_api/Debug.h"
#include "engine_api/PlayerPrefs.h"
#include "engine_api/SceneManager.h"
#include "engine_api/UI.h"
#include "frame/PrefsManager.h"
#include "platform/AnalyticsLog.h"
#include "platform/InstalledPlatform.h"
#include "platform/PlatformOptions.h"
#include "patrol_hud/UIController.h"
#include "scenes/GameScenes.h"
#include "tests/support/AnalyticsEvents.h"
#include "tests/support/TestWorld.h"

namespace {


long Count(const std::vector<std::string>& events, const std::string& name) {
  return std::count(events.begin(), events.end(), name);
}

bool Shown(kw::World& world, const char* path) {
  kw::GameObject* go = world.Find(path);
  return go && go->activeInHierarchy();
}

}  // namespace

TEST(ModeSceneLevelEnd, CountedOncePaidAndTheNextEntryLoadedAfter1500Ms) {
  kw::test::TestWorld tw({.seed = 4, .fps = 60.0,
                          .scenes = MakeGameScenes(LevelCatalogue{{{4, 0}, {1, 0}}, 500}),
                          .store = nullptr});
  tw->MakeCurrent();
  PlatformOptions o;
  o.dataDir = ":memory:";
  InstallPlatformServices(*tw, o);
  kw::PlayerPrefs::SetInt("RateUsShown", 1);  // the rating card stays away from the first entry
  kw::SceneManager::LoadScene(0);
  ASSERT_TRUE(tw.RunUntil([] { return kw::SceneManager::GetActiveSceneBuildIndex() == 4; }, 600));
  tw.RunSeconds(4.0);  // the loading panel of the first launch
  EXPECT_FALSE(Shown(*tw, "HUD/LoadingPanel"));
  const std::size_t mark = kwp::InstalledOf(*tw).analytics->size();
  EXPECT_EQ(Count(AnalyticsEvents(*tw, 0), "Start_Level_1"), 1);

  // A mood line shown by the mode's own code goes again after its 1500 ms stay; hidden early and
  // shown anew, it gets a fresh stay.
  kw::GameObject* mood = tw->Find("HUD/Moods/BadMood");
  mood->SetActive(true);
  tw.RunSeconds(1.0);
  mood->SetActive(false);
  mood->SetActive(true);
  tw.RunSeconds(1.0);
  EXPECT_TRUE(Shown(*tw, "HUD/Moods/BadMood")) << "the first stay does not cut the second short";
  tw.RunSeconds(0.6);
  EXPECT_FALSE(Shown(*tw, "HUD/Moods/BadMood"));

  // Two paths end the same level: the second is logged and changes nothing.
  UIController* ui = UIController::Instance();
  ASSERT_NE(ui, nullptr);
  ui->OnLevelCompleted_();
  ui->OnLevelCompleted_();
  tw.Frames(2);
  EXPECT_TRUE(Shown(*tw, "HUD/LevelComplete"));
  EXPECT_EQ(PrefsManager::GetCurrentLevel(), 1);
  EXPECT_EQ(PrefsManager::GetFakeLevelPref(), 1);
  EXPECT_EQ(Count(AnalyticsEvents(*tw, mark), "Complete_Level_1"), 1);
  const auto& log = kw::Debug::Lines();
  EXPECT_EQ(std::count_if(log.begin(), log.end(),
                          [](const kw::LogLine& l) {
                            return l.text == "Level already complete in this scene; the second level end is ignored";
                          }),
            1);

  // The panel's interstitial comes a moment after it shows.
  tw.RunSeconds(1.2);
  EXPECT_GE(Count(AnalyticsEvents(*tw, mark), "Max_Interstitial_Show") + Count(AnalyticsEvents(*tw, mark), "Simple_Interstitial_Show"), 1);

  // The plain reward: counted into the store after a real second, the next entry 1500 ms on.
  const int before = PrefsManager::GetCash();
  const int earned = ui->earnedCash;
  ASSERT_GT(earned, 0);
  auto* noThanks = tw->Find("HUD/LevelComplete/NoThanksButton")->GetComponent<kw::Button>();
  ASSERT_TRUE(noThanks && noThanks->Press());
  tw.RunSeconds(1.4);
  EXPECT_EQ(PrefsManager::GetCash(), before + earned);
  EXPECT_EQ(kw::SceneManager::GetActiveSceneBuildIndex(), 4);
  ASSERT_TRUE(tw.RunUntil([] { return kw::SceneManager::GetActiveSceneBuildIndex() == 1; }, 30));
  EXPECT_EQ(PrefsManager::GetCurrentLevel(), 1) << "the load does not advance again";
}
