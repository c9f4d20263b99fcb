#include <gtest/gtest.h>

#include "engine_api/PlayerPrefs.h"
#include "frame/AppOpenAdOffer.h"
#include "frame/FirstLoadGate.h"
#include "frame/GameController.h"
#include "frame/PrefsManager.h"
#include "tests/frame/FrameWorld.h"

namespace {
// Runs frames until the active scene is `index`; returns how many ran (or -1 after `limit`).
int FramesUntilScene(FrameWorld& f, int index, int limit = 600) {
  for (int i = 0; i < limit; ++i) {
    if (f.Scene() == index) return i;
    f.Frames(1);
  }
  return f.Scene() == index ? limit : -1;
}

kw::GameObject* Panel(const std::string& path) { return kw::World::Current().Find(path); }
}  // namespace

TEST(GameController, AdvanceRuleStepsAndWrapsWhileTheShownNumberGrows) {
  struct Case {
    int entries, index, fake;
    int nextIndex;
    bool wrapLogged;
  };
  for (const Case& c : {Case{5, 3, 3, 4, false}, Case{5, 4, 4, 0, true}, Case{5, 4, 9, 0, true},
                        Case{1, 0, 6, 0, true}, Case{2, 0, 0, 1, false}}) {
    SCOPED_TRACE("entries " + std::to_string(c.entries) + ", index " + std::to_string(c.index));
    FrameWorld f({std::vector<Level>(c.entries, Level{1, 0}), 0},
                 {{"currentLevelPref", c.index}, {"fakeLevelPref", c.fake}});
    f.Launch();
    GameController::Instance()->AdvanceLevel();
    EXPECT_EQ(PrefsManager::GetCurrentLevel(), c.nextIndex);
    EXPECT_EQ(PrefsManager::GetFakeLevelPref(), c.fake + 1);
    EXPECT_EQ(f.Logged("Level set to 0 after level complete"), c.wrapLogged);
  }
}

TEST(GameController, FirstLoadWaitsBehindTheLoadingPanelAndOffersTheAppOpenAd) {
  FrameWorld f({{{3, 2}, {1, 0}}, 1000});
  int offers = 0;
  f.Launch();
  // In place of the ad manager's handler, which the start scene's services installed as they woke.
  AppOpenAdOffer::Install([&] { ++offers; });
  FirstLoadGate::Add([] { return false; });  // a service that never answers: the whole hold
  f.Frames(1);
  ASSERT_NE(Panel("Canvas/LoadingPanel"), nullptr);
  EXPECT_TRUE(Panel("Canvas/LoadingPanel")->activeSelf());
  EXPECT_FALSE(Panel("Canvas/FadeInLevelEnd")->activeSelf());
  f.Frames(50);  // well inside the second the panel stays up
  EXPECT_EQ(f.Scene(), 0);
  EXPECT_EQ(offers, 0);
  const int more = FramesUntilScene(f, 3);
  ASSERT_GE(more, 0) << "the first entry's scene never loaded";
  EXPECT_LE(more, 15);
  EXPECT_EQ(offers, 1);
}

// The hold ends at the first frame the services' check passes, and at loadingDelayTime (1000 ms,
// about 60 frames) when it never does.
TEST(GameController, FirstLoadEndsItsHoldWhenTheServicesHaveSettled) {
  struct Case {
    int settledAtFrame;  // -1: never
    int loadsFrom, loadsBy;
  };
  for (const Case& c : {Case{20, 20, 24}, Case{1, 1, 4}, Case{-1, 55, 66}}) {
    SCOPED_TRACE(c.settledAtFrame);
    FrameWorld f({{{3, 2}, {1, 0}}, 1000});
    int offers = 0, frame = 0;
    f.Launch();
    AppOpenAdOffer::Install([&] { ++offers; });
    FirstLoadGate::Add([&] { return c.settledAtFrame >= 0 && frame >= c.settledAtFrame; });
    for (; frame < 120 && f.Scene() != 3; ++frame) f.Frames(1);
    EXPECT_GE(frame, c.loadsFrom);
    EXPECT_LE(frame, c.loadsBy);
    EXPECT_EQ(offers, 1);  // the app-open offer still comes as the hold ends
  }
}

TEST(GameController, LaterLoadsShowTheLevelEndFadeAndLoadAtOnce) {
  FrameWorld f({{{1, 0}, {4, 0}}, 200});
  f.Launch();
  ASSERT_GE(FramesUntilScene(f, 1), 0);
  // The mode's level start clears the launch flag; the level end advances the index.
  PrefsManager::SetComeFromSplash(0);
  GameController::Instance()->AdvanceLevel();
  GameController::Instance()->LoadLevel();
  EXPECT_TRUE(Panel("Hud1/FadeInLevelEnd")->activeSelf());
  EXPECT_FALSE(Panel("Hud1/LoadingPanel")->activeSelf());
  const int frames = FramesUntilScene(f, 4);
  ASSERT_GE(frames, 0);
  EXPECT_LE(frames, 3);
}

TEST(GameController, IndexOutsideTheCatalogueIsResetToTheFirstEntry) {
  for (int stored : {7, 5, -1}) {
    SCOPED_TRACE(stored);
    FrameWorld f({{{2, 0}, {1, 0}, {1, 1}, {1, 2}, {1, 3}}, 0}, {{"currentLevelPref", stored}});
    f.Launch();
    ASSERT_GE(FramesUntilScene(f, 2), 0);
    EXPECT_TRUE(f.Logged("Level set to 0 from game controller"));
    EXPECT_EQ(PrefsManager::GetCurrentLevel(), 0);
  }
}

TEST(GameController, ConsecutiveEntriesOfOneModeRebuildItsScene) {
  FrameWorld f({{{1, 0}, {1, 1}}, 0});
  f.Launch();
  ASSERT_GE(FramesUntilScene(f, 1), 0);
  kw::GameObject* before = kw::World::Current().Find("Hud1");
  ASSERT_NE(before, nullptr);
  kw::Ref<kw::GameObject> old(before);
  GameController::Instance()->AdvanceLevel();
  GameController::Instance()->LoadLevel();
  f.Frames(3);
  EXPECT_EQ(f.Scene(), 1);
  EXPECT_EQ(f.builds[1], 2);
  EXPECT_FALSE(old) << "the scene was kept instead of built afresh";
}

TEST(GameController, GetLevelInfoReadsTheEntryAndRefusesAnIndexOutside) {
  FrameWorld f({{{1, 0}, {3, 4}}, 0});
  f.Launch();
  GameController* gc = GameController::Instance();
  ASSERT_NE(gc, nullptr);
  EXPECT_EQ(gc->GetLevelInfo(1).modeType, 3);
  EXPECT_EQ(gc->GetLevelInfo(1).LevelNo, 4);
  EXPECT_THROW(gc->GetLevelInfo(2), std::out_of_range);
  EXPECT_THROW(gc->GetLevelInfo(-1), std::out_of_range);
}
