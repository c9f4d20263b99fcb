// The level flow of the stop-and-search mode in its real scene: start, approach, the lesson's
// hands, task counting, the verdict table, fail and retry, and the mends to the flow.
#include "tests/stop_search/StopSearchWorld.h"

#include "engine_api/Debug.h"
#include "stop_search/CustomizationManager_SS.h"
#include "stop_search/BodySearchScanner.h"
#include "stop_search/ShootingController_SS.h"
#include "stop_search/TrunkPropInteraction_SS.h"

TEST(StopSearchFlow, TheLessonLeadsHandByHandToTheArrest) {
  StopSearchWorld w(0);
  ReferenceManager_SS* refs = w.refs();
  EXPECT_TRUE(w.Event("Start_Level_1"));
  EXPECT_TRUE(kw::Shown(refs->menuPanel));
  w.ToCar();
  EXPECT_FALSE(kw::Shown(refs->menuPanel)) << "tap to play takes the menu away";
  EXPECT_TRUE(kw::Shown(refs->cameraSlider));
  ASSERT_TRUE(kw::Shown(refs->licCharImageHand));
  // The photo hand holds the slider at its centre.
  w.Slide(0.1f);
  EXPECT_FLOAT_EQ(refs->cameraSlider->GetComponentInChildren<kw::Slider>(true)->value(), 0.5f);

  w.Tap(w.Card("CharacterImage-Parent"));
  EXPECT_EQ(w.Tasks(), 1);
  EXPECT_FALSE(kw::Shown(refs->licCharImageHand));
  EXPECT_TRUE(kw::Shown(refs->camSliderRightHand));
  // Until the trunk is open the slider stays on the trunk half.
  w.Slide(0.2f);
  EXPECT_FLOAT_EQ(refs->cameraSlider->GetComponentInChildren<kw::Slider>(true)->value(), 0.5f);
  w.OpenTrunk();
  EXPECT_FALSE(kw::Shown(refs->camSliderRightHand));
  w.Tap(w.LevelPart("Car/TrunkProps/Item0"));
  w.Tap(w.LevelPart("Car/TrunkProps/Item0"));  // a touched item is not counted again
  EXPECT_EQ(LevelController_SS::numberOfTouchedProps(), 1);
  w.Tap(w.LevelPart("Car/TrunkProps/Item1"));
  w.Seconds(4.0);
  EXPECT_EQ(w.Tasks(), 2);
  EXPECT_TRUE(kw::Shown(refs->trunkOkUI));
  EXPECT_TRUE(kw::Shown(refs->camSliderLeftHand));
  EXPECT_FALSE(kw::Shown(refs->arrestButton));

  w.Slide(0.1f);
  EXPECT_FALSE(kw::Shown(refs->camSliderLeftHand));
  EXPECT_TRUE(kw::Shown(refs->licIdHand));
  w.Tap(w.Card("ID-txt"));
  EXPECT_FALSE(kw::Shown(refs->licIdHand));
  EXPECT_EQ(w.Tasks(), 3);
  w.Seconds(1.2);
  ASSERT_TRUE(kw::Shown(refs->arrestButton));
  EXPECT_TRUE(kw::Shown(refs->arrestBttnHand));
  EXPECT_FALSE(refs->releaseButton->interactable) << "the lesson only lets the player arrest";
  EXPECT_FALSE(kw::Shown(refs->cameraSlider));

  ASSERT_TRUE(w.Press(refs->arrestButton));
  EXPECT_EQ(w.MoodGood(), "Good Job");
  w.Seconds(2.5);
  EXPECT_TRUE(kw::Shown(UIController::Instance()->completePanel));
  EXPECT_EQ(kw::PlayerPrefs::GetInt("currentLevelPref"), 1);
  EXPECT_TRUE(w.Event("Complete_Level_1"));
}

TEST(StopSearchFlow, AWrongIdOnASearchLevelOvershootsUntilTheSearchEnds) {
  StopSearchWorld w(1);
  ReferenceManager_SS* refs = w.refs();
  w.ToCar();
  w.CheckPhoto();
  EXPECT_EQ(w.Tasks(), 1);
  w.CheckId();
  // The search button sets the counter to the level's two tasks, the ID touch adds one more.
  EXPECT_EQ(w.Tasks(), 3);
  EXPECT_TRUE(kw::Shown(refs->searchSuspectBttn));
  w.Seconds(1.5);
  EXPECT_FALSE(kw::Shown(refs->arrestButton));
  // An empty trunk clears without a task and opens nothing while the counter is over.
  w.OpenTrunk();
  w.Seconds(3.0);
  EXPECT_EQ(w.Tasks(), 3);
  EXPECT_TRUE(kw::Shown(refs->trunkOkUI));
  EXPECT_FALSE(kw::Shown(refs->arrestButton));

  ASSERT_TRUE(w.Press(refs->searchSuspectBttn));
  EXPECT_TRUE(kw::Shown(w.level()->searchGO));
  EXPECT_FALSE(kw::Shown(w.level()->carDriver));
  BodySearchScanner* scanner = w.LevelPart("SearchSet/SearchRig/Scanner")->GetComponent<BodySearchScanner>();
  auto over = [&](const char* item) {
    kw::Vec3 p = w.LevelPart(std::string("SearchSet/SearchRig/") + item)->transform().localPosition();
    scanner->transform().SetLocalPosition(p);
  };
  over("HiddenGun");
  w.Seconds(1.0);
  scanner->transform().SetLocalPosition({BodySearchScanner::kDepthX, -35.0f, 9.1f});  // off too early
  w.Seconds(0.1);
  EXPECT_FLOAT_EQ(w.Find("HUD/SearchPanel/Meter/Fill")->GetComponent<kw::Image>()->fillAmount(), 0.0f);
  over("HiddenKnife");
  w.Seconds(2.2);
  over("HiddenGun");
  w.Seconds(2.2);
  w.Seconds(1.0);
  EXPECT_FALSE(kw::Shown(w.level()->searchGO));
  EXPECT_EQ(w.level()->characterAnimator->currentState(), "Scared");
  EXPECT_EQ(w.level()->charMeshRenderer->material, "AngryMouth");
  w.Seconds(3.2);
  EXPECT_EQ(w.Tasks(), 2);
  w.Seconds(1.2);
  EXPECT_TRUE(kw::Shown(refs->arrestButton));
  EXPECT_TRUE(kw::Shown(refs->releaseButton));
}

// The verdict is the designer's: arrest always completes; release completes only where the level
// says so; the innocence flag only picks the mood line.
TEST(StopSearchFlow, VerdictTable) {
  struct Case {
    bool isGoodCar, completeOnRelease, arrest;
    bool completes;
    const char* good;
    const char* bad;
  };
  const Case cases[] = {
      {false, false, true, true, "Good Job", ""}, {true, false, true, true, "", ""},
      {false, true, true, true, "Good Job", ""},  {true, true, true, true, "", ""},
      {false, false, false, false, "", "Bad Decision"}, {true, false, false, false, "", ""},
      {false, true, false, true, "", ""},         {true, true, false, true, "Good Job", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "good " << c.isGoodCar << " completeOnRelease "
                                    << c.completeOnRelease << " arrest " << c.arrest);
    StopSearchWorld w(3);
    LevelController_SS* level = w.level();
    level->isGoodCar = c.isGoodCar;
    level->levelCompleteOnRelease = c.completeOnRelease;
    w.ToCar();
    w.CheckPhoto();
    w.CheckId();
    w.Seconds(1.2);
    ASSERT_TRUE(w.Press(c.arrest ? w.refs()->arrestButton : w.refs()->releaseButton));
    w.tw.Frames(1);
    EXPECT_EQ(w.MoodGood(), c.good);
    EXPECT_EQ(w.MoodBad(), c.bad);
    w.Seconds(2.5);
    EXPECT_EQ(kw::Shown(UIController::Instance()->completePanel), c.completes);
    EXPECT_EQ(kw::Shown(w.refs()->levelFailPanel), !c.completes);
    EXPECT_EQ(kw::PlayerPrefs::GetInt("currentLevelPref"), c.completes ? 4 : 3);
    EXPECT_EQ(w.Event("Fail_Level_4"), !c.completes);
  }
}

TEST(StopSearchFlow, RetryReplaysTheFailedLevelFromZero) {
  StopSearchWorld w(3);
  w.CheckAndRelease();
  ASSERT_TRUE(kw::Shown(w.refs()->levelFailPanel));
  EXPECT_TRUE(w.tw.Logged("Level Failed"));
  ASSERT_TRUE(w.Press(w.refs()->retryButton));
  EXPECT_TRUE(kw::Shown(UIController::Instance()->loadingPanel));
  w.Seconds(3.3);
  ASSERT_TRUE(w.tw.RunUntil([&] { return w.level() && w.level()->hasStarted(); }, 120));
  EXPECT_EQ(w.level()->levelIndex, 3);
  EXPECT_EQ(w.Tasks(), 0);
  EXPECT_EQ(LevelController_SS::numberOfTouchedProps(), 0);
  EXPECT_EQ(kw::PlayerPrefs::GetInt("currentLevelPref"), 3);
  EXPECT_EQ(w.Events().back(), "Start_Level_4");
}

// A stored level count at the 32-bit limit (an old save, a hand edit): the failed level's event
// carries the limit instead of a number wrapped below zero.
TEST(StopSearchFlow, AFailAtTheStoredCountLimitReportsTheLimit) {
  StopSearchWorld w(3, {{"fakeLevelPref", std::int32_t{2147483647}}});
  w.CheckAndRelease();
  EXPECT_TRUE(w.Event("Fail_Level_2147483647")) << ::testing::PrintToString(w.Events());
  EXPECT_EQ(w.tw.CountLogged("The shown level number stops at 2147483647"), 1u);
}

// A second verdict-button wait from one check must not reopen the buttons after the verdict.
TEST(StopSearchFlow, ALateVerdictWaitShowsNothingAfterTheVerdict) {
  StopSearchWorld w(3);
  LevelController_SS* level = w.level();
  level->licenseCharPicAttributes = LicenseCharPicAttributes::wrongPic;
  w.ToCar();
  w.CheckId();
  w.CheckPhoto();  // a wrong photo asks twice: before and after its count
  w.Seconds(1.2);
  ASSERT_TRUE(w.Press(w.refs()->arrestButton));
  level->ShowArrestAndReleaseBttn();  // one more wait pending past the verdict
  w.Seconds(1.5);
  EXPECT_FALSE(kw::Shown(w.refs()->arrestButton));
  EXPECT_FALSE(kw::Shown(w.refs()->releaseButton));
}

// An offer or a shoot-out with nobody in the scene to run it completes the level.
TEST(StopSearchFlow, EventsWithoutListenersCompleteTheLevel) {
  {
    StopSearchWorld w(1);  // offers an outfit after the arrest
    CustomizationManager_SS::Instance()->gameObject().SetActive(false);
    w.level()->numberOfCompletedTasks() = w.level()->numberOfTasks;
    w.level()->ShowArrestAndReleaseBttn();
    w.Seconds(1.2);
    ASSERT_TRUE(w.Press(w.refs()->arrestButton));
    w.Seconds(2.5);
    EXPECT_TRUE(kw::Shown(UIController::Instance()->completePanel));
    EXPECT_TRUE(w.tw.Logged("no officer offer in the scene"));
  }
  {
    StopSearchWorld w(6);
    w.LevelPart("ShootOut")->SetActive(false);
    w.ToCar();
    w.OpenTrunk();
    EXPECT_TRUE(kw::Shown(UIController::Instance()->completePanel));
    EXPECT_TRUE(w.tw.Logged("no shoot-out in the scene"));
  }
}

TEST(StopSearchFlow, ALevelNumberOutsideTheLevelsStopsTheStartWithAnError) {
  LevelCatalogue catalogue;
  catalogue.levels = {{3, 7}};
  StopSearchWorld w(0, {}, catalogue);
  EXPECT_TRUE(w.tw.Logged("Stop-and-search level start: level content 7 is not in the list of 7"));
  EXPECT_EQ(w.level(), nullptr);
}

// The last item touched while the trunk is still opening clears the trunk once, with one task.
TEST(StopSearchFlow, TheTrunkClearsOnceWhenTheLastItemIsTouchedWhileItOpens) {
  StopSearchWorld w(2);  // a van with one item
  w.ToCar();
  w.Slide(1.0f);
  w.Tap(w.LevelPart("Car/RearDoors/RearDoorRight"));
  w.Seconds(0.8);  // doors open, camera on its way in; the opening's own check is still to come
  w.level()->car->transform().Find("TrunkProps/Item0")->gameObject().GetComponent<TrunkPropInteraction_SS>()
      ->OnPointerDown({});
  w.Seconds(5.0);
  EXPECT_EQ(w.Tasks(), 1);
  EXPECT_TRUE(kw::Shown(w.refs()->trunkOkUI));
  // The van's doors stay open; it has no lid to close.
  EXPECT_EQ(w.level()->trunkLid.Get(), nullptr);
  EXPECT_NEAR(w.level()->trunkLid1Van->transform().localEulerAngles().y, 80.0f, 0.1f);
  EXPECT_NEAR(w.level()->trunkLid2Van->transform().localEulerAngles().y, 280.0f, 0.1f);
}

// A level whose searched figure is missing still ends its search with the verdict buttons.
TEST(StopSearchFlow, SearchCompleteWithoutTheFigureStillOpensTheVerdict) {
  StopSearchWorld w(1);
  w.level()->characterAnimator = nullptr;
  w.level()->charMeshRenderer = nullptr;
  w.level()->OnSearchComplete();
  w.Seconds(4.2);
  EXPECT_EQ(w.Tasks(), w.level()->numberOfTasks);
  EXPECT_TRUE(kw::Shown(w.refs()->arrestButton));
}

// The outfit offers paid with a rewarded ad that plays to its end. After the arrest the offered
// outfit (code 11) is unlocked and worn, both answers go at the claim and the level ends once; on
// the selection stage the outfit shown (code 12) is unlocked and worn.
TEST(StopSearchFlow, ClaimedOutfitOffersAreGrantedByTheirRewards) {
  const std::string ads = "fill=1,latency=0-0,duration=1,autoclose=1";
  {
    StopSearchWorld w(1, {}, StopSearchCatalogue(), ads);  // offers outfit 1, still locked
    CustomizationManager_SS* outfits = CustomizationManager_SS::Instance();
    w.level()->numberOfCompletedTasks() = w.level()->numberOfTasks;
    w.level()->ShowArrestAndReleaseBttn();
    w.Seconds(1.2);
    ASSERT_TRUE(w.Press(w.refs()->arrestButton));
    ASSERT_TRUE(w.tw.RunUntil([&] { return kw::Shown(outfits->offerClaimBttn); }, 600));
    EXPECT_EQ(kw::PlayerPrefs::GetInt(CustomizationManager_SS::LockKey(1)), 0);
    w.Tap(outfits->offerClaimBttn.Get());
    ASSERT_TRUE(w.tw.RunUntil([] { return kw::Shown(UIController::Instance()->completePanel); }, 900));
    EXPECT_FALSE(kw::Shown(outfits->offerNoThanksBttn));
    w.Seconds(0.5);
    EXPECT_EQ(kw::PlayerPrefs::GetInt(CustomizationManager_SS::LockKey(1)), 1);
    EXPECT_EQ(CustomizationManager_SS::CurrentVariant(), 1);
    EXPECT_EQ(kw::PlayerPrefs::GetInt("currentLevelPref"), 2) << "the level advanced once";
  }
  {
    StopSearchWorld w(0, {}, StopSearchCatalogue(), ads);
    CustomizationManager_SS* outfits = CustomizationManager_SS::Instance();
    w.Seconds(3.5);  // the loading panel
    w.Tap(w.Find("HUD/SSMenu/OutfitButton"));
    ASSERT_TRUE(kw::Shown(outfits->mainMenuCustomizationPanel));
    w.Tap(outfits->mmcNextBttn.Get());
    ASSERT_TRUE(w.tw.RunUntil([&] { return kw::Shown(outfits->mmcClaimBttn); }, 600));
    EXPECT_EQ(outfits->showingPoliceLadyIndex, 1);
    w.Tap(outfits->mmcClaimBttn.Get());
    ASSERT_TRUE(w.tw.RunUntil([&] { return kw::Shown(outfits->mmcDressedBttn); }, 900));
    EXPECT_EQ(kw::PlayerPrefs::GetInt(CustomizationManager_SS::LockKey(1)), 1);
    EXPECT_EQ(CustomizationManager_SS::CurrentVariant(), 1);
  }
}
