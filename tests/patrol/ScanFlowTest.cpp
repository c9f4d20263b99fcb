// The enforcement flow on the real scene: warnings, the outcomes and their timing, the seat, the
// completion rule and the car offer.
#include "engine_api/RefHelpers.h"
#include "engine_api/Animation.h"
#include "engine_api/Physics.h"
#include "patrol/CarIdentity.h"
#include "patrol_hud/MainGameTutorialController.h"
#include "patrol_hud/UIController.h"
#include "patrol_hud/UpgradeManager.h"
#include "tests/patrol/PatrolSceneWorld.h"

namespace {
using kw::Shown;
// Runs the enforcement flow on the real scene by calling ScanManager's handlers where a player
// would tap buttons, then checks panels, cars and stored progress. The order matters: build the
// scene, press Play, let ScanACar lock and scan a car, then pull over, ram or release it. Tests
// that need a known number of warnings overwrite _PullOverCount after the scan and before the
// pull-over or ram. Timed steps are checked just before and just after the moment they are due.
// The preferences here start a level without the first level's lesson.
const std::map<std::string, kw::PrefValue> kFourthDay = {{"fakeLevelPref", 3}, {"currentLevelPref", 2}};
}  // namespace

TEST(ScanFlow, AStubbornDriverNeedsTwoWarnings) {
  PatrolSceneWorld scene(kFourthDay);
  scene.Play();
  TrafficAIManager* car = scene.ScanACar();
  ASSERT_NE(car, nullptr);
  auto* scan = ScanManager::Instance();
  auto* ui = UIManager::Instance();
  // Replaces the number this driver drew, so the test does not depend on chance.
  scan->_PullOverCount = 2;
  scan->_CheckPullOver();
  // With warnings still owed, the PA button stands in for the pull-over button.
  EXPECT_TRUE(Shown(ui->_PA_Bttn));
  EXPECT_FALSE(Shown(ui->_PullOverBttn));
  scan->_UsePA();
  scene.tw.RunSeconds(1.4);
  EXPECT_TRUE(Shown(ui->PA_Text));
  // Together with the 1.4 s above this makes 1.6 s, so the text must vanish between those two
  // times.
  scene.tw.RunSeconds(0.2);
  EXPECT_FALSE(Shown(ui->PA_Text));
  // This call uses up the second and last warning, so the pull-over pop-up appears.
  scan->_UsePA();
  EXPECT_TRUE(Shown(ui->PullOverPopUp));
  scene.tw.RunSeconds(0.9);
  EXPECT_TRUE(Shown(UIController::Instance()->onScanPanel));
  // The scan panel outlives the last warning by about a second: still open at 0.9 s, closed at 1.1
  // s.
  scene.tw.RunSeconds(0.2);
  EXPECT_FALSE(Shown(UIController::Instance()->onScanPanel));
  EXPECT_FALSE(Shown(ui->_PA_Bttn));
  EXPECT_TRUE(scene.tw.RunUntil([&] { return car->isCaught; }, 300));
}

TEST(ScanFlow, DriversStopAtOnceOnTheFirstLevel) {
  PatrolSceneWorld scene({{"fakeLevelPref", 0}, {"currentLevelPref", 0}});
  EXPECT_TRUE(MainGameTutorialController::isMainGameTutorialLevel());
  scene.Play();
  // A second car makes it less likely that a Bad driver without warnings was just a lucky draw.
  for (int i = 0; i < 2; ++i) {
    TrafficAIManager* car = scene.ScanACar();
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->GetComponent<CarIdentity>()->_CarState, CarIdentity::CarState::Bad);
    EXPECT_EQ(ScanManager::Instance()->_PullOverCount, 0);
    ScanManager::Instance()->OnLetGo();
    scene.tw.RunSeconds(0.5);
  }
}

TEST(ScanFlow, AFineDrivesOffAfterOneAndAHalfSecondsAndArrestsLeaveNoRaisedSeat) {
  PatrolSceneWorld scene(kFourthDay);
  // A fine and an arrest at 0.3 each fill the bar to 0.6, so the level stays open for both
  // outcomes.
  LevelScript::Instance()->_ArrestPercent = 0.3f;
  LevelScript::Instance()->_FinePercent = 0.3f;
  scene.Play();
  auto* scan = ScanManager::Instance();
  auto* hud = UIController::Instance();
  // Returns null on failure because the ASSERT macros need a function returning void; the callers
  // assert on the result instead.
  auto pullOver = [&]() -> TrafficAIManager* {
    TrafficAIManager* car = scene.ScanACar();
    if (!car) return nullptr;
    scan->_PullOverCount = 0;
    scan->_CheckPullOver();
    return scene.tw.RunUntil([&] { return Shown(hud->actionPanel); }, 600) ? car : nullptr;
  };
  TrafficAIManager* fined = pullOver();
  ASSERT_NE(fined, nullptr);
  auto* clips = fined->GetComponent<kw::Animation>();
  scan->OnFineSuspect();
  EXPECT_FALSE(Shown(hud->actionPanel));
  scene.tw.RunSeconds(1.45);
  EXPECT_FALSE(clips->IsPlaying("LetGoCar"));
  // 1.45 s plus 0.1 s gives 1.55 s, so the drive-off clip has to start around the 1.5 s mark.
  scene.tw.RunSeconds(0.1);
  EXPECT_TRUE(clips->IsPlaying("LetGoCar"));
  // The fined car must be let go before another one is scanned, as both stops go through the same
  // ScanManager.
  ASSERT_TRUE(scene.tw.RunUntil([&] { return !fined->isCaught; }, 600));
  scene.tw.RunSeconds(1.5);

  TrafficAIManager* arrested = pullOver();
  ASSERT_NE(arrested, nullptr);
  auto& seat = arrested->GetComponent<CarIdentity>()->_CharacterPos->transform();
  // Read before the arrest, which raises the seat by 0.171 at once. The height must return to this
  // value, or a pooled car would carry a raised seat into its next use.
  const float seatY = seat.localPosition().y;
  scan->onArrestSuspect();
  EXPECT_NEAR(seat.localPosition().y, seatY + 0.171f, 1e-5f);
  scene.tw.RunSeconds(3.2);
  EXPECT_NEAR(seat.localPosition().y, seatY, 1e-5f);
  EXPECT_FALSE(scan->isSubtractYOffset);
  // The fine and the arrest add to the same bar: 0.3 + 0.3 = 0.6.
  EXPECT_NEAR(LevelScript::Instance()->scanAmount(), 0.6f, 1e-5f);
}

TEST(ScanFlow, AnArrestThatFillsTheBarCompletesTheLevelAfterTrafficIsReleased) {
  struct Row {
    const char* name;
    int catalogueIndex;
    bool carOwned;
    bool offer;  // the garage's car offer rather than the level-complete panel
  } rows[] = {{"first entry, car not owned", 0, false, true},
              {"first entry, car owned", 0, true, false},
              {"later entry with an offer set", 2, false, false}};
  for (const Row& r : rows) {
    std::map<std::string, kw::PrefValue> stored = {{"fakeLevelPref", 5}, {"currentLevelPref", r.catalogueIndex}};
    if (r.carOwned) stored["Car1"] = 1;
    PatrolSceneWorld scene(stored);
    auto* level = LevelScript::Instance();
    // The offer is set for all rows, so the outcome turns on the catalogue index and on whether
    // Car1 is owned. Index 0 without the car gets the offer; index 0 with the car and index 2
    // complete the level.
    level->showCarUnlockPanelOnLevelEnd = true;
    level->carNumLevelEnd = 1;
    level->_ArrestPercent = 1.0f;
    scene.Play();
    TrafficAIManager* car = scene.ScanACar();
    ASSERT_NE(car, nullptr) << r.name;
    auto* scan = ScanManager::Instance();
    scan->_PullOverCount = 0;
    scan->_CheckPullOver();
    ASSERT_TRUE(scene.tw.RunUntil([&] { return Shown(UIController::Instance()->actionPanel); }, 600)) << r.name;
    scan->onArrestSuspect();
    scene.tw.RunSeconds(2.1);
    EXPECT_FALSE(car->isCaught) << r.name;
    EXPECT_FALSE(RaycastMain::Instance()->isRayEnabled) << r.name;
    EXPECT_FALSE(PlayerMovement::Active()->_CanControl) << r.name;
    // Traffic moves again even though the player's control and the radar ray stay off.
    EXPECT_TRUE(TrafficSpawner::Instance()->_carsAIRef[0]->IsActive) << r.name;
    // Completing the level raises the stored 5 to 6. While the car offer is shown, the number has
    // not reached 6 yet.
    const bool completed = kw::PlayerPrefs::GetInt("fakeLevelPref") == 6;
    EXPECT_EQ(completed, !r.offer) << r.name;
    EXPECT_EQ(Shown(UpgradeManager::Instance()->carUnlockPanelLevelComplete), r.offer) << r.name;
  }
}

TEST(ScanFlow, TheLessonLocksTheButtonsThatWouldLeaveItUntilTheArrest) {
  PatrolSceneWorld scene({{"fakeLevelPref", 0}, {"currentLevelPref", 0}});
  auto* tut = MainGameTutorialController::Instance();
  ASSERT_NE(tut, nullptr);
  scene.Play();
  ASSERT_NE(scene.ScanACar(), nullptr);
  EXPECT_FALSE(tut->letGoBttnScan->interactable);
  EXPECT_FALSE(tut->hitButtonScan->interactable);
  EXPECT_TRUE(Shown(tut->pulloverTut));
  EXPECT_EQ(tut->objectiveText->text, "Tap pullover button!");
  EXPECT_EQ(tut->pulloverBttnScan->GetComponent<kw::Animator>()->currentState(), "ScaleUpDown-UsePA");
  auto* scan = ScanManager::Instance();
  // No warning count is set here, because drivers on the first level draw zero and stop at once.
  scan->_CheckPullOver();
  EXPECT_FALSE(Shown(tut->pulloverTut));
  ASSERT_TRUE(scene.tw.RunUntil([&] { return Shown(UIController::Instance()->actionPanel); }, 600));
  EXPECT_FALSE(tut->letGoBttnAction->interactable);
  EXPECT_FALSE(tut->fineBttnAction->interactable);
  EXPECT_TRUE(tut->arrestBttnAction->interactable);
  EXPECT_TRUE(Shown(tut->arrestTut));
  EXPECT_EQ(tut->objectiveText->text, "Tap arrest button!");
  EXPECT_EQ(tut->arrestBttnAction->GetComponent<kw::Animator>()->currentState(), "ScaleUpDown-UsePA");
  scan->onArrestSuspect();
  // The arrest clears the lesson flag immediately, while wasTutLevel still records that this stop
  // was part of the lesson.
  EXPECT_FALSE(MainGameTutorialController::isMainGameTutorialLevel());
  EXPECT_TRUE(scan->wasTutLevel);
  for (auto* b : {tut->letGoBttnScan.Get(), tut->hitButtonScan.Get(), tut->letGoBttnAction.Get(),
                  tut->fineBttnAction.Get(), tut->arrestBttnAction.Get()})
    EXPECT_TRUE(b->interactable);
  EXPECT_FALSE(Shown(tut->arrestTut));
}

TEST(ScanFlow, AReleaseFromTheScanPanelSendsTheCarAsideAndGivesControlBack) {
  PatrolSceneWorld scene(kFourthDay);
  scene.Play();
  TrafficAIManager* car = scene.ScanACar();
  ASSERT_NE(car, nullptr);
  int letGo = 0;
  // Counts LetGo actions and adds nothing for other types, so the check for 1 below also catches a
  // release announced twice.
  ScanManager::ActionOnCar().Add([&](ActionType a) { letGo += a == ActionType::LetGo; });
  EXPECT_FALSE(Shown(UIManager::Instance()->_RaceBttn));  // the scan took the race button away
  ScanManager::Instance()->OnLetGo();
  EXPECT_EQ(letGo, 1);
  EXPECT_FALSE(Shown(UIController::Instance()->onScanPanel));
  // Back on the road the race button returns with its label, not the label alone.
  EXPECT_TRUE(Shown(UIManager::Instance()->_RaceBttn));
  EXPECT_TRUE(Shown(ScanManager::Instance()->raceBttn));
  EXPECT_TRUE(PlayerMovement::Active()->_CanControl);
  EXPECT_FALSE(RaycastMain::Instance()->gotTarget);
  scene.tw.RunSeconds(0.3);
  EXPECT_FALSE(car->GetComponent<AIController>()->IsActive);
  EXPECT_FALSE(car->GetComponent<kw::BoxCollider>()->enabled());
}

TEST(ScanFlow, ARamSkipsTheWarningsAndContactsFollowTheLock) {
  PatrolSceneWorld scene(kFourthDay);
  scene.Play();
  TrafficAIManager* car = scene.ScanACar();
  ASSERT_NE(car, nullptr);
  auto* scan = ScanManager::Instance();
  // The two warnings are never given, so the car being caught shows that the ram bypassed them.
  scan->_PullOverCount = 2;
  scan->OnRam();
  EXPECT_TRUE(scan->_Ram);
  EXPECT_FALSE(Shown(UIController::Instance()->onScanPanel));
  EXPECT_TRUE(scene.tw.RunUntil([&] { return car->isCaught; }, 300));

  // The patrol car touching the rammed car again once it stands in its stop leaves its stop to
  // run: the window comes down and the action panel opens.
  scan->OnHit(car->gameObject());
  EXPECT_TRUE(scene.tw.RunUntil([&] { return Shown(UIController::Instance()->actionPanel); }, 600))
      << "a knock after the stop began left the player without the action panel";

  // Without a lock, a car the patrol car touches is released aside.
  PatrolSceneWorld other(kFourthDay);
  other.Play();
  TrafficAIManager* touched = nullptr;
  ASSERT_TRUE(other.tw.RunUntil([&] { return (touched = other.CarAhead()) != nullptr; }, 1500));
  // The manager is fetched again because scan still points at the first scene's one.
  auto* flow = ScanManager::Instance();
  flow->OnHit(touched->gameObject());
  other.tw.RunSeconds(0.3);
  EXPECT_FALSE(touched->GetComponent<kw::BoxCollider>()->enabled());
}
