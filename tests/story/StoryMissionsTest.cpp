// Each mission's decision tree played in the real scene by taps: which answer loops back, which
// fails and rewinds to which decision, which moves on, with the mission's own timings; and the
// mission end.
#include <gtest/gtest.h>

#include <cmath>

#include "engine_api/Animation.h"
#include "story/StoryLevel1.h"
#include "story/StoryLevel2.h"
#include "story/StoryLevel3.h"
#include "tests/story/StoryWorld.h"

namespace {

using Captions = std::vector<std::string>;

struct Step {
  int answer;          // 1 or 2
  Captions next;       // the decision it leads to; empty: the mission ends
  double decisionMs;   // when that decision comes, measured from the tap (0: set by the scene)
  const char* cut;     // a cut that must come back on ...
  double cutMs;        // ... this long after the tap (0: not checked)
  bool fails = false;  // a fail scene (with its report and its text) plays first
};

// Plays one answer and checks where it leads. Times run from the tap, which the game sees over
// the next two frames (press, then release), hence a tolerance of a few frames.
void Play(StoryWorld& s, const std::string& mission, const Step& step) {
  s.RunMs(500);  // the buttons pop in
  SCOPED_TRACE("answer " + std::to_string(step.answer) + " to " + s.Captions()[step.answer - 1]);
  const std::size_t events = s.EventMark();
  const double tapAt = s.clock->Now();
  auto elapsedMs = [&] { return (s.clock->Now() - tapAt) * 1000.0; };
  ASSERT_EQ(s.Answer(step.answer), "");
  EXPECT_TRUE(s.Captions().empty());
  bool failTextSeen = false;
  double cutBackAt = -1;
  const std::string cutPath = step.cut ? "StoryLevels/" + mission + "/Cuts/" + step.cut : "";
  bool cutWentOff = false;
  const bool reached = s.RunUntil(
      [&] {
        failTextSeen = failTextSeen || s.Shown("StoryUI/FailText");
        if (step.cut) {
          const bool on = s.Shown(cutPath);
          if (!on) cutWentOff = true;
          if (on && cutWentOff && cutBackAt < 0) cutBackAt = elapsedMs();
        }
        return !s.Captions().empty() || s.Shown("HUD/LevelComplete");
      },
      1500);
  ASSERT_TRUE(reached);
  if (step.next.empty()) {
    EXPECT_TRUE(s.Captions().empty());
    return;
  }
  EXPECT_EQ(s.Captions(), step.next);
  if (step.decisionMs > 0) {
    EXPECT_NEAR(elapsedMs(), step.decisionMs, 60.0);
  }
  if (step.cutMs > 0) {
    EXPECT_NEAR(cutBackAt, step.cutMs, 60.0);
  }
  EXPECT_EQ(failTextSeen, step.fails);
  EXPECT_EQ(s.Count("Story_Level_Fail", events), step.fails ? 1u : 0u);
  EXPECT_FALSE(s.Shown("StoryUI/FailText")) << "the rewind leaves the fail text up";
}

// Taps to play and waits for the first decision.
void Begin(StoryWorld& s, const Captions& first, double afterMs = 0) {
  s.TapToPlay();
  const double tapAt = s.clock->Now();
  ASSERT_TRUE(s.WaitForDecision());
  EXPECT_EQ(s.Captions(), first);
  if (afterMs > 0) {
    EXPECT_NEAR((s.clock->Now() - tapAt) * 1000.0, afterMs, 60.0);
  }
}

// The end every mission shares: the story fade, the level-complete panel, and the mission's
// own completion event one second later.
void ExpectMissionEnd(StoryWorld& s, kw::Event<>& completed) {
  const int shownBefore = kw::PlayerPrefs::GetInt("fakeLevelPref");
  int raised = 0;
  completed.Add([&] { ++raised; });
  ASSERT_TRUE(s.RunUntil([&] { return s.Shown("HUD/LevelComplete"); }, 900));
  EXPECT_TRUE(s.Shown("StoryUI/StoryFade"));
  EXPECT_EQ(s.Find("StoryUI/StoryFade")->GetComponent<kw::Animator>()->currentState(), "FadeInAnimation");
  EXPECT_EQ(raised, 0);
  s.RunMs(960);
  EXPECT_EQ(raised, 0);
  s.RunMs(80);
  EXPECT_EQ(raised, 1);
  // The panel sits over the story fade and takes the finger: the rating card first where it
  // comes (the first catalogue entry), then the plain take.
  s.RunMs(500);
  if (s.Shown("HUD/LevelComplete/RateUs/RatePanel")) {
    EXPECT_EQ(s.Tap("HUD/LevelComplete/RateUs/RatePanel/Box/Star5"), "");
    s.RunMs(500);
  }
  ASSERT_TRUE(s.RunUntil([&] { return s.Shown("HUD/LevelComplete/NoThanksButton"); }, 600));
  s.RunMs(300);
  EXPECT_EQ(s.Tap("HUD/LevelComplete/NoThanksButton"), "");
  EXPECT_EQ(kw::PlayerPrefs::GetInt("fakeLevelPref"), shownBefore + 1);
}

}  // namespace

TEST(StoryMissions, VanChaseEveryLoopOnceThenOn) {
  // Rated already: the rating card of the first catalogue entry stays away from the level end.
  StoryWorld s({{"currentLevelPref", 0}, {"RateUsShown", 1}});
  const Captions chase{"Wait For Backup", "Use PA"};
  const Captions pa{"Keep chasing", "Hit the van"};
  const Captions driver{"Show your hands", "Shoot a warning fire"};
  Begin(s, chase, 4000);
  auto* mission = s.Find("StoryLevels/Mission1")->GetComponent<StoryLevel1>();
  const Step steps[] = {
      {1, chase, 5500, "timeline_Chase", 1500},  // backup: van away 1.5 s, chase again 4 s
      {2, pa, 1500, nullptr, 0},
      {1, pa, 3000, "timeline_UsePA", 1500},  // keep chasing 1.5 s, loudspeaker 1.5 s
      {2, driver, 5700, nullptr, 0},
  };
  for (const Step& step : steps) Play(s, "Mission1", step);
  EXPECT_TRUE(mission->wrench->activeSelf());
  Play(s, "Mission1", {1, driver, 11500, "timeline_DriverAskingOnly", 7000});  // the run
  EXPECT_FALSE(mission->wrench->activeSelf());
  EXPECT_TRUE(s.Logged("Started running"));
  Play(s, "Mission1", {1, driver, 11500, nullptr, 0});
  EXPECT_FALSE(mission->wrench->activeSelf()) << "the wrench stays gone";
  s.RunMs(500);
  ASSERT_EQ(s.Answer(2), "");
  s.RunMs(3900);
  EXPECT_FALSE(s.Shown("HUD/LevelComplete"));
  ExpectMissionEnd(s, StoryLevel1::OnLevelComplete());
}

TEST(StoryMissions, DancerFailScenesRewindToTheirDecisions) {
  StoryWorld s({{"currentLevelPref", 1}});
  const Captions dancing{"Go to the suspect..", "Let her enjoy.."};
  const Captions near{"Slap her to stop..", "Show her the gun.."};
  const Captions slapped{"Leave her..", "Arrest her.."};
  Begin(s, dancing);
  auto* mission = s.Find("StoryLevels/Mission2")->GetComponent<StoryLevel2>();
  kw::Animator* woman = mission->femaleWAnimator.Get();
  EXPECT_EQ(woman->currentState(), "Dancing");

  Play(s, "Mission2", {2, dancing, 0, nullptr, 0, true});  // let her enjoy: fail, dancing again
  EXPECT_TRUE(woman->gameObject().activeInHierarchy());
  EXPECT_NE(mission->gameObject().world().Find("StoryUI/FailText")->GetComponent<kw::Text>()->text.find(
                "danced into traffic"),
            std::string::npos);
  Play(s, "Mission2", {1, near, 0, nullptr, 0});
  Play(s, "Mission2", {2, near, 0, nullptr, 0, true});  // the gun: fail, the approach again
  EXPECT_TRUE(s.Logged("Gun showed"));
  EXPECT_TRUE(woman->gameObject().activeInHierarchy());
  EXPECT_EQ(woman->currentState(), "Dancing");
  EXPECT_NEAR(woman->transform().localEulerAngles().y, StoryLevel2::kTurnedYaw, 0.01f);
  Play(s, "Mission2", {1, slapped, 0, nullptr, 0});
  EXPECT_FALSE(mission->cryParticles->activeSelf());
  Play(s, "Mission2", {1, slapped, 0, nullptr, 0, true});  // leave her: fail, the same decision
  Play(s, "Mission2", {1, slapped, 0, nullptr, 0, true});  // ... any number of times
  s.RunMs(500);
  ASSERT_EQ(s.Answer(2), "");
  ExpectMissionEnd(s, StoryLevel2::OnLevelComplete());
}

TEST(StoryMissions, BurningCarLoopsComeBackToTheSameDecision) {
  StoryWorld s({{"currentLevelPref", 2}});
  const Captions saw{"Run towards the car..", "Use PA.."};
  const Captions atCar{"Extinguish fire..", "Call firefighters.."};
  const Captions driver{"Taser him..", "Fine him.."};
  Begin(s, saw);
  const Step steps[] = {
      {2, saw, 0, "timeline_SawCar", 5000},  // the loudspeaker loops: second button
      {2, saw, 0, "timeline_SawCar", 5000},
      {1, atCar, 0, nullptr, 0},
      {2, atCar, 0, "timeline_runTowardsCar", 3000},
      {1, driver, 0, nullptr, 0},  // the fire out, the driver arrives, the officer walks over
      {1, driver, 0, "timeline_GoToDriver", 3500},  // the taser loops: first button
  };
  for (const Step& step : steps) Play(s, "Mission3", step);
  // The fire is out for good, and each sequence that handed over switched itself off.
  EXPECT_FALSE(s.Shown("StoryLevels/Mission3/Actors/Fire"));
  EXPECT_FALSE(s.Shown("StoryLevels/Mission3/Cuts/timeline_ExtinguishFire"));
  EXPECT_FALSE(s.Shown("StoryLevels/Mission3/Cuts/timeline_DriverArrives"));
  EXPECT_FALSE(s.Logged("has no receiver"));
  s.RunMs(500);
  ASSERT_EQ(s.Answer(2), "");
  ExpectMissionEnd(s, StoryLevel3::OnLevelComplete());
}
