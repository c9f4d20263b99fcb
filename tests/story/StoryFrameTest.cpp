// The story frame in the real scene: level start and opening, the decision buttons, the fade
// and the fail text, the sky and fog presets, and the scene's exits.
#include <gtest/gtest.h>

#include "engine_api/Animation.h"
#include "engine_api/Render.h"
#include "patrol_hud/UIController.h"
#include "story/StoryLevel1.h"
#include "tests/story/StoryWorld.h"

namespace {
std::map<std::string, kw::PrefValue> At(int entry, int fake) {
  return {{"currentLevelPref", entry}, {"fakeLevelPref", fake}};
}
}  // namespace

TEST(StoryFrame, OpeningAfterLaunchAndOnALaterLevel) {
  struct Row {
    int launch;
    const char* logged;
    double tapAfterMs;
  } rows[] = {{1, "came here 1", 3000}, {0, "came here 2", 1000}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.logged);
    StoryWorld s(At(1, 6), r.launch == 1);
    EXPECT_TRUE(s.Logged(r.logged));
    EXPECT_EQ(kw::PlayerPrefs::GetInt("comingFromSpash"), r.launch);  // cleared once the opening ends
    if (r.launch == 1) {
      EXPECT_TRUE(s.Shown("HUD/LoadingPanel"));
    }
    else EXPECT_TRUE(s.Shown("HUD/FadeOutGameStart"));
    s.RunMs(r.tapAfterMs - 80 - s.MsSinceSceneStart());
    EXPECT_EQ(s.TapToPlayPath(), "");
    s.RunMs(120);
    EXPECT_EQ(s.TapToPlayPath(), "StoryUI/TapToPlay/Mission2");
    EXPECT_EQ(kw::PlayerPrefs::GetInt("comingFromSpash"), 0);
    EXPECT_FALSE(s.Shown("HUD/LoadingPanel"));
    // The tap lands: neither the loading panel nor the start fade keeps it off.
    EXPECT_EQ(s.Tap(s.TapToPlayPath()), "");
    // Shown level number 7 in the day texts and the start reports.
    EXPECT_EQ(UIController::Instance()->dayNumTextGameplay->text, "7");
    EXPECT_EQ(s.Count("Start_Level_7"), 1u);
  }
}

TEST(StoryFrame, OnlyTheEntrysMissionIsOnWithItsSkyAndFog) {
  struct Row {
    int entry;
    const char* mission;
    const char* sky;
  } rows[] = {{0, "Mission1", "CityDay"}, {1, "Mission2", "CityNight"}, {2, "Mission3", "Desert"}};
  for (const Row& r : rows) {
    StoryWorld s(At(r.entry, r.entry));
    s.Frames(2);
    for (const char* m : {"Mission1", "Mission2", "Mission3"})
      EXPECT_EQ(s.Shown(std::string("StoryLevels/") + m), std::string(m) == r.mission) << m;
    auto& render = kw::RenderSettings::Get();
    EXPECT_EQ(render.skybox, r.sky);
    EXPECT_TRUE(render.fog);
    EXPECT_LT(render.fogStartDistance, render.fogEndDistance);
  }
  // Each mission's own fog: the night street closes in nearest.
  StoryWorld night(At(1, 1));
  night.Frames(2);
  EXPECT_FLOAT_EQ(kw::RenderSettings::Get().fogEndDistance, 140.0f);
  EXPECT_FLOAT_EQ(kw::RenderSettings::Get().fogColor.b, 0.22f);
  EXPECT_LT(kw::RenderSettings::Get().skyTop.b, 0.2f);  // a dark sky
}

TEST(StoryFrame, AMissionTheSceneDoesNotHaveStartsNothing) {
  StoryWorld s(At(3, 3), false, {{2, 0}, {2, 1}, {2, 2}, {2, 7}});
  s.RunMs(3000);
  EXPECT_TRUE(s.Logged("Story level start: mission 7 is not in the list of 3 missions"));
  for (const char* m : {"Mission1", "Mission2", "Mission3"}) EXPECT_FALSE(s.Shown(std::string("StoryLevels/") + m));
  EXPECT_EQ(s.Count("Start_Level_4"), 0u);
}

TEST(StoryFrame, EachOfferReplacesTheHandlersAndShowsBothButtonsAtFullSize) {
  StoryWorld s(At(0, 0));
  auto* ui = StoryModeUIController::Instance();
  ASSERT_NE(ui, nullptr);
  std::string ran;
  ui->TurnOnAndAddListenerAndTextOnDecisionBttns([&] { ran += "a"; }, [&] { ran += "b"; }, "A", "B");
  ui->TurnOnAndAddListenerAndTextOnDecisionBttns([&] { ran += "c"; }, [&] { ran += "d"; }, "C", "D");
  EXPECT_EQ(s.Captions(), (std::vector<std::string>{"C", "D"}));
  s.RunMs(1100);  // past the start fade
  ASSERT_EQ(s.Answer(1), "");
  EXPECT_EQ(ran, "c");
  EXPECT_FALSE(s.Shown("StoryUI/Decisions"));
  EXPECT_EQ(ui->button1->transform().localScale().x, 0.0f);
  EXPECT_EQ(ui->button2->transform().localScale().x, 0.0f);

  // With the group's opening animation gone, the next offer can still be answered at once.
  ui->decisionButtonsGo->GetComponent<kw::Animation>()->SetEnabled(false);
  ui->TurnOnAndAddListenerAndTextOnDecisionBttns([&] { ran += "e"; }, [&] { ran += "f"; }, "E", "F");
  s.Frames(1);
  EXPECT_EQ(ui->button2->transform().localScale().x, 1.0f);
  ASSERT_EQ(s.Answer(2), "");
  EXPECT_EQ(ran, "cf");
}

TEST(StoryFrame, FadeStatesAndFailText) {
  StoryWorld s(At(0, 0));
  auto* ui = StoryModeUIController::Instance();
  auto* fade = ui->fade->GetComponent<kw::Animator>();
  ui->Fade(false, true);
  EXPECT_TRUE(s.Shown("StoryUI/StoryFade"));
  EXPECT_EQ(fade->currentState(), "FadeInOutAnimation");
  s.Frames(10);
  ui->Fade(true, true);  // fade-in wins
  EXPECT_EQ(fade->currentState(), "FadeInAnimation");
  EXPECT_FLOAT_EQ(fade->stateTime(), 0.0f);
  ui->Fade(false, false);  // only shown, held where it is
  s.Frames(10);
  EXPECT_FLOAT_EQ(fade->stateTime(), 0.0f);

  ui->ShowFailScenarioText("Oops");
  EXPECT_TRUE(s.Shown("StoryUI/FailText"));
  EXPECT_TRUE(s.Shown("StoryUI/FailCard")) << "the fail text sits on its card";
  EXPECT_EQ(ui->failScenarioText->text, "Oops");
  ui->HideFailScenarioText();
  EXPECT_FALSE(s.Shown("StoryUI/FailText"));
  EXPECT_FALSE(s.Shown("StoryUI/FailCard"));
}

TEST(StoryFrame, AWaitPendingWhenTheSceneGoesResumesNothing) {
  StoryWorld s(At(0, 0));
  s.TapToPlay();
  s.RunMs(1000);  // the chase's 4000 ms wait is pending
  ASSERT_EQ(s.Tap("StoryUI/ReloadButton"), "");
  // Back through the start scene to the same mission, fresh.
  ASSERT_TRUE(s.RunUntil([&] { return kw::SceneManager::GetActiveSceneBuildIndex() == 0; }, 60));
  ASSERT_TRUE(s.RunUntil([&] { return kw::SceneManager::GetActiveSceneBuildIndex() == 2; }, 600));
  s.RunMs(4500);
  EXPECT_TRUE(s.Captions().empty()) << "the old mission's wait offered its decision in the new scene";
  EXPECT_EQ(s.TapToPlayPath(), "StoryUI/TapToPlay/Mission1");
}
