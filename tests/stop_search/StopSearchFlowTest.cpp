// The level flow of the stop-and-search mode in its real scene: start, approach, task counting,
// the verdict table, fail and retry.
#include "tests/stop_search/StopSearchWorld.h"

#include "stop_search/LicenseInteraction.h"

TEST(StopSearchFlow, TutorialLevelStartsAndTheOfficerReachesTheCar) {
  StopSearchWorld w(0);
  LevelController_SS* level = w.level();
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->levelIndex, 0);
  EXPECT_TRUE(w.Event("Start_Level_1"));
  EXPECT_FALSE(w.Shown(w.refs()->cameraSlider));
  w.ToCar();
  EXPECT_TRUE(w.Shown(w.refs()->cameraSlider));
  EXPECT_TRUE(LevelController_SS::startSlidingCamera());
  EXPECT_TRUE(w.Shown(w.refs()->licCharImageHand));
}

TEST(StopSearchFlow, Debug) {
  StopSearchWorld w(0);
  w.ToCar();
  w.Tap(w.Find("HUD/LicensePanel/LicenseCard/CharacterImage-Parent"));
  std::printf("tasks %d\n", LevelController_SS::numberOfCompletedTasks());
  w.Seconds(0.5);
  w.Slide(1.0f);
  w.Seconds(0.5);
  kw::GameObject* lid = w.Find("StopSearchLevels/Level0/Car/TrunkLid");
  w.Tap(lid);
  w.Seconds(2.0);
  w.Tap(w.Find("StopSearchLevels/Level0/Car/TrunkProps/Item0"));
  w.Tap(w.Find("StopSearchLevels/Level0/Car/TrunkProps/Item1"));
  w.Seconds(4.0);
  std::printf("tasks %d\n", LevelController_SS::numberOfCompletedTasks());
  w.Slide(0.1f);
  w.Seconds(0.5);
  w.Tap(w.Find("HUD/LicensePanel/LicenseCard/ID-txt"));
  w.Seconds(2.5);
  std::printf("tasks %d arrest %d\n", LevelController_SS::numberOfCompletedTasks(), (int)w.Shown(w.refs()->arrestButton));
  w.Press(w.refs()->arrestButton);
  w.Seconds(3.0);
  std::printf("level %d\n", kw::PlayerPrefs::GetInt("currentLevelPref"));
  for (auto& l : kw::Debug::Lines()) if (l.level != kw::LogLevel::Info || l.text.find("touch")!=std::string::npos) std::printf("%s\n", l.text.c_str());
}
