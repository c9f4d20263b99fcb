// The first-level lesson: its flag, the prompts in order, the locked buttons and their release.
#include "patrol/CarIdentity.h"
#include "patrol_hud/MainGameTutorialController.h"
#include "tests/patrol_hud/HudWorld.h"

namespace {

// The path must name an existing object that has a Button, because both pointers are used
// unchecked.
bool Clickable(HudWorld& w, const char* path) {
  return w.Find(path)->GetComponent<kw::Button>()->interactable;
}

TEST(Tutorial, LessonLocksTheWayOutUntilTheArrest) {
  HudWorld w;
  auto& tut = *w.Find("HUD/Tutorial")->GetComponent<MainGameTutorialController>();
  EXPECT_FALSE(MainGameTutorialController::isMainGameTutorialLevel());
  w.Find("HUD/Tutorial")->SetActive(true);  // what the level start does on the first level
  EXPECT_TRUE(MainGameTutorialController::isMainGameTutorialLevel());
  // The flag is already true before a frame has run, while the skip button is looked at only after
  // two.
  w.tw.Frames(2);
  EXPECT_FALSE(w.Shown("HUD/Gameplay/SkipLevelButton"));

  // Every car that enters the road meanwhile has a bad driver.
  kw::GameObject* car = w.tw->CreateGameObject("Car_2(Clone)");
  // The state is read straight after AddComponent with no frame between, so the car has to turn
  // bad while the component is being added.
  EXPECT_EQ(car->AddComponent<CarIdentity>()->_CarState, CarIdentity::CarState::Bad);

  ASSERT_TRUE(w.Click("HUD/MainMenu/PlayButton"));
  EXPECT_EQ(tut.objectiveText->text, "Scan the car!");
  EXPECT_TRUE(w.Shown("HUD/Tutorial/ScanHint"));
  EXPECT_FALSE(w.Shown("HUD/Gameplay/RaceButton"));

  // The step is called directly, so the lesson moves on without a real scan of the car.
  tut.OnScanCompletedStep();
  EXPECT_EQ(tut.objectiveText->text, "Tap pullover button!");
  EXPECT_FALSE(w.Shown("HUD/Tutorial/ScanHint"));
  EXPECT_FALSE(Clickable(w, "HUD/ScanPanel/Buttons/ReleaseButton"));
  EXPECT_FALSE(Clickable(w, "HUD/ScanPanel/Buttons/RamButton"));
  // The button to press is pointed out by its animator state, in contrast to its two locked
  // neighbours.
  EXPECT_EQ(w.Find("HUD/ScanPanel/Buttons/PullOverButton")->GetComponent<kw::Animator>()->currentState(),
            "ScaleUpDown-UsePA");

  tut.OnPullOverStep();
  EXPECT_FALSE(w.Shown("HUD/Tutorial/PullOverHint"));
  tut.OnWindowsDownStep();
  EXPECT_EQ(tut.objectiveText->text, "Tap arrest button!");
  // Both panels have a ReleaseButton, so the full path matters: this pair is separate from the one
  // locked after the scan.
  EXPECT_FALSE(Clickable(w, "HUD/ActionPanel/Buttons/ReleaseButton"));
  EXPECT_FALSE(Clickable(w, "HUD/ActionPanel/Buttons/FineButton"));
  EXPECT_TRUE(w.Shown("HUD/Tutorial/ArrestHint"));

  tut.OnArrestStep();
  EXPECT_FALSE(MainGameTutorialController::isMainGameTutorialLevel());
  // The last step has to free both panels, including the scan buttons locked back at the scan
  // step. The path is streamed so that a failure names its button.
  for (const char* path : {"HUD/ScanPanel/Buttons/ReleaseButton", "HUD/ScanPanel/Buttons/RamButton",
                           "HUD/ActionPanel/Buttons/ReleaseButton", "HUD/ActionPanel/Buttons/FineButton",
                           "HUD/ActionPanel/Buttons/ArrestButton"})
    EXPECT_TRUE(Clickable(w, path)) << path;
  EXPECT_FALSE(w.Shown("HUD/Tutorial/ArrestHint"));
}

}  // namespace
