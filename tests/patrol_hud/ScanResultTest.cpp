// The scan-result panel (driver, prompts, locks, licence drawn genuine or forged) and the
// licence check that follows a pull-over.
#include "engine_api/Random.h"
#include "patrol/AIController.h"
#include "patrol/CarIdentity.h"
#include "services/Data_GP.h"
#include "stop_search/LicenseInteraction.h"
#include "engine_api/Input.h"
#include "tests/patrol_hud/HudWorld.h"

namespace {

// Builds a bare car for one scan. The standing is written onto CarIdentity directly, so a test
// picks the case instead of depending on traffic. The police variant needs an AIController as
// well, because the police flag lives there and not on CarIdentity.
CarIdentity* TrafficCar(HudWorld& w, CarIdentity::CarState state, bool police = false) {
  kw::GameObject* car = w.tw->CreateGameObject("Car_1(Clone)");
  auto* id = car->AddComponent<CarIdentity>();
  id->_CarState = state;
  if (police) car->AddComponent<AIController>()->_PoliceInTraffic = true;
  return id;
}

// Drops the first four characters and parses the rest, so a name of four characters followed by 12
// gives 12. std::stoi throws when no digits follow, which ends the test.
int CitizenIndex(const std::string& name) { return std::stoi(name.substr(4)); }

TEST(ScanResult, DriverBandPromptsAndBackgroundFollowTheStanding) {
  HudWorld w;
  for (int i = 0; i < 30; ++i) {
    // i % 3 runs through the values 0, 1 and 2, so thirty scans give each standing ten turns and
    // the ranges below are checked against more than one pick.
    const auto state = static_cast<CarIdentity::CarState>(i % 3);
    w.scan().OnScanCompleted(TrafficCar(w, state));
    const int who = CitizenIndex(w.scan()._Character.name);
    const std::string prefix = state == CarIdentity::CarState::Good  ? "good"
                               : state == CarIdentity::CarState::Avg ? "fine"
                                                                     : "bad";
    if (state == CarIdentity::CarState::Bad) {
      EXPECT_GE(who, 7);
      EXPECT_LE(who, 10);
      EXPECT_EQ(w.ui().promptBG[0]->sprite, "PromptBad");
    } else {
      EXPECT_LE(who, 6);
    }
    // A prompt is the standing's prefix followed by a number: "fine5" loses four characters and
    // leaves 5, while "bad5" loses only three.
    const int p1 = std::stoi(w.scan()._Promt1.substr(prefix.size()));
    const int p2 = std::stoi(w.scan()._Promt2.substr(prefix.size()));
    const int p3 = std::stoi(w.scan()._Promt3.substr(prefix.size()));
    EXPECT_EQ(w.scan()._Promt1.substr(0, prefix.size()), prefix);
    // The three bands do not overlap (up to 3, 4 to 7, 8 and up), so one scan cannot show the same
    // prompt twice.
    EXPECT_TRUE(p1 <= 3 && p2 >= 4 && p2 <= 7 && p3 >= 8) << p1 << " " << p2 << " " << p3;
    EXPECT_EQ(w.ui().prompt1Text[0]->text, w.scan()._Promt1);
    EXPECT_EQ(w.ui().prompt3Text[1]->text, w.scan()._Promt3) << "both panels carry the lines";
    EXPECT_EQ(w.ui().driverBubbleText->text, prefix == "fine" ? "fineDialogue" : prefix + "Dialogue");
  }
}

TEST(ScanResult, ForgedLicenceShowsWrongDetailsButTheBubbleTellsTheTrueName) {
  HudWorld w;
  bool sawForged = false, sawGenuine = false;
  // The test does not choose which licence a scan yields; it reads the flag back after each scan
  // and expects the matching details. The check after the loop makes sure both branches were
  // really met.
  for (int i = 0; i < 20; ++i) {
    w.scan().OnScanCompleted(TrafficCar(w, CarIdentity::CarState::Avg));
    const Character& c = w.scan()._Character;
    const bool forged = UIManager::characterLicenseDetail() == 1;
    (forged ? sawForged : sawGenuine) = true;
    EXPECT_EQ(w.ui().licenseName[0]->text, forged ? c.wrongName : c.name);
    EXPECT_EQ(w.ui().licenseExpiryDate[0]->text, forged ? c.wrongLicenseExpiry : c.licenseExpiry);
    EXPECT_EQ(w.ui().driverBubbleLicense->text,
              "Hi officer, my name is " + c.name + " , and my license is valid..");
  }
  EXPECT_TRUE(sawForged && sawGenuine);
}

TEST(ScanResult, PoliceCarShowsTheOfficerWithoutTouchingTheCitizen) {
  HudWorld w;
  w.scan().OnScanCompleted(TrafficCar(w, CarIdentity::CarState::Good));
  const std::string citizen = w.scan()._Character.name;
  w.scan().OnScanCompleted(TrafficCar(w, CarIdentity::CarState::Good, true));
  EXPECT_EQ(w.ui().characterImage[0]->sprite, "OfficerFace");
  EXPECT_EQ(w.ui().prompt1Text[0]->text, "Police Officer, Going Back Home");
  // The officer's face belongs on the panel only. The character record must keep the image that
  // goes with its own number, so a citizen numbered 4 still has "Face4" after a police scan.
  EXPECT_EQ(w.scan()._Character._Image, "Face" + std::to_string(CitizenIndex(w.scan()._Character.name)));
}

// One row of the unlock table: a level as the player sees it and what must be open there.
struct LockCase {
  int shownLevel;  // "fakeLevelPref" + 1
  bool ramFree;
  bool licenceOpen;
};

class Locks : public ::testing::TestWithParam<LockCase> {};

TEST_P(Locks, RamAndLicenceUnlockWithProgress) {
  // The preference is handed to the world's constructor, so it is in place before the scan reads
  // it; shown level 3 is stored as 2.
  HudWorld w({{"fakeLevelPref", GetParam().shownLevel - 1}});
  // Taken before the scan, so the count of exactly one log line below covers this scan alone.
  const auto mark = w.tw.Mark();
  w.scan().OnScanCompleted(TrafficCar(w, CarIdentity::CarState::Good));
  EXPECT_EQ(w.Find("HUD/ScanPanel/Buttons/RamButton/Lock")->activeSelf(), !GetParam().ramFree);
  EXPECT_EQ(w.tw.LinesSince(mark, GetParam().ramFree ? "Hit button interactable true"
                                                     : "Hit button interactable false").size(), 1u);
  EXPECT_EQ(w.scan()._License->interactable, GetParam().licenceOpen);
  EXPECT_EQ(w.Find("HUD/ActionPanel/Buttons/LicenseButton/Lock")->activeSelf(), !GetParam().licenceOpen);
}

// The rows sit on both sides of each threshold: the ram opens between levels 2 and 3, the licence
// check between 3 and 4.
INSTANTIATE_TEST_SUITE_P(ByShownLevel, Locks,
                         ::testing::Values(LockCase{1, false, false}, LockCase{2, false, false},
                                           LockCase{3, true, false}, LockCase{4, true, true}));

// A plain test without a parameter; it is listed under Locks, whereas the rows above run as
// ByShownLevel/Locks, which matters when filtering.
TEST(Locks, TheRamUnlockAdLastsForGood) {
  HudWorld w;
  w.scan().OnScanCompleted(TrafficCar(w, CarIdentity::CarState::Good));
  w.ui().onScanPanel->SetActive(true);
  ASSERT_TRUE(w.Click("HUD/ScanPanel/Buttons/RamButton"));
  EXPECT_EQ(Data_GP::AdType(), 13) << "the locked ram button asks for its ad";
  // Writes the unlock preference by hand and asks for the lock state again. The level stays as it
  // was, so this preference alone must open the lock.
  kw::PlayerPrefs::SetInt("HitBttnUnlockedPref", 1);
  w.scan().HitButtonLockStatus();
  EXPECT_FALSE(w.Find("HUD/ScanPanel/Buttons/RamButton/Lock")->activeSelf());
  // Refreshing the lock has to replace the button's listener, not add one; with two, a single
  // press would run both the locked and the unlocked action.
  EXPECT_EQ(w.scan().hitCarButton->onClick.listenerCount(), 1u) << "the old action is gone";
}

TEST(LicenceCheck, SuspicionTouchAndVerdictThenAFreshPanel) {
  // A stored 3 is shown level 4, the first row of the table above where the licence button is
  // open, so the click below can work.
  HudWorld w({{"fakeLevelPref", 3}});
  w.scan().OnScanCompleted(TrafficCar(w, CarIdentity::CarState::Bad));
  // Set after the scan because the scan settles this flag itself and could overwrite an earlier
  // value.
  UIManager::characterLicenseDetail() = 1;  // forged
  w.ui().actionPanel->SetActive(true);
  ASSERT_TRUE(w.Click("HUD/ActionPanel/Buttons/LicenseButton"));
  EXPECT_TRUE(w.Shown("HUD/LicensePanel/ButtonsFirst"));
  EXPECT_FALSE(w.ui().nameCollider->enabled());
  EXPECT_FALSE(w.Shown("HUD/ActionPanel"));

  ASSERT_TRUE(w.Click("HUD/LicensePanel/ButtonsFirst/SuspiciousButton"));
  EXPECT_TRUE(w.Shown("HUD/LicensePanel/ButtonsSuspicious"));
  EXPECT_TRUE(w.ui().scratchCard->GetComponent<kw::ScratchCard>()->inputEnabled());
  // Pointing at the date counts whatever the licence says.
  w.Find("HUD/LicensePanel/Card/ExpiryDate-txt")->GetComponent<LicenseInteraction>()->OnPointerDown({});
  EXPECT_TRUE(w.Shown("HUD/LicensePanel/ButtonsHighlighted"));
  EXPECT_FALSE(w.Shown("HUD/LicensePanel/ButtonsSuspicious"));

  ASSERT_TRUE(w.Click("HUD/LicensePanel/ButtonsHighlighted/ApproveButton"));
  EXPECT_FALSE(w.Shown("HUD/LicensePanel"));
  EXPECT_TRUE(w.Shown("HUD/Moods/BadMood")) << "approving a forged licence upsets the player";
  EXPECT_EQ(w.TextOf("HUD/Moods/BadMood"), "avgDriverMoodText");

  // The first check left the panel at its verdict step with touch and scratching switched on.
  // Opening it again must undo all of that, or the next driver's check would begin halfway
  // through.
  w.ui().OnCheckLicneseClicked();
  EXPECT_TRUE(w.Shown("HUD/LicensePanel/ButtonsFirst"));
  EXPECT_FALSE(w.Shown("HUD/LicensePanel/ButtonsHighlighted"));
  EXPECT_FALSE(w.ui().nameCollider->enabled());
  EXPECT_FALSE(w.ui().scratchCard->GetComponent<kw::ScratchCard>()->inputEnabled());
}

// The opposite wrong verdict to approving a forgery: it uses the same BadMood object but a
// different text key. No scan is needed, since the flag is set by hand and the handlers are called
// directly.
TEST(LicenceCheck, ArrestingAGenuineHolderShowsTheBadMood) {
  HudWorld w;
  UIManager::characterLicenseDetail() = 0;
  w.ui().OnCheckLicneseClicked();
  w.ui().OnArrestLicenseClicked();
  EXPECT_EQ(w.TextOf("HUD/Moods/BadMood"), "avgPlayerMoodText");
  EXPECT_TRUE(w.Shown("HUD/Moods/BadMood"));
  // Just past the mood line's 1500 ms stay.
  w.tw.RunSeconds(1.6);
  EXPECT_FALSE(w.Shown("HUD/Moods/BadMood"));
  EXPECT_FALSE(w.Shown("HUD/Moods/GoodMood"));
}

// A finger on the name or the date before the licence is called suspicious does nothing: the
// touch areas are off, so the first buttons stay and the verdict buttons never appear early.
TEST(LicenceCheck, DetailsTakeNoTouchBeforeTheSuspiciousStep) {
  HudWorld w;
  UIManager::characterLicenseDetail() = 1;
  w.Find("HUD/MainMenu")->SetActive(false);  // in play: the menu went with the Play button
  w.ui().OnCheckLicneseClicked();
  w.tw.Frames(1);
  // Presses and releases at the centre of the element's screen rectangle. Going through the
  // injected pointer, not calling OnPointerDown as the test above does, is what lets a
  // switched-off touch area make a difference. Each half gets its own frame, so the press is
  // processed before the release replaces it.
  auto touch = [&](const std::string& path) {
    auto* rt = w.Find(path)->GetComponent<kw::RectTransform>();
    const kw::Rect r = rt->GetScreenRect();
    const float x = r.x + r.width / 2, y = r.y + r.height / 2;
    kw::Input::InjectPointer(true, x, y);
    w.tw.Frames(1);
    kw::Input::InjectPointer(false, x, y);
    w.tw.Frames(1);
  };
  // This one mark serves both log checks: nothing may be logged from here until the suspicious
  // step, and the name's line must appear after it.
  const std::size_t mark = kw::Debug::Lines().size();
  touch("HUD/LicensePanel/Card/Name-txt");
  touch("HUD/LicensePanel/Card/ExpiryDate-txt");
  EXPECT_TRUE(w.tw.LinesSince(mark, "touched").empty());
  EXPECT_TRUE(w.Shown("HUD/LicensePanel/ButtonsFirst"));
  EXPECT_FALSE(w.Shown("HUD/LicensePanel/ButtonsHighlighted"));

  // Once suspicious, the same finger counts.
  ASSERT_TRUE(w.Click("HUD/LicensePanel/ButtonsFirst/SuspiciousButton"));
  touch("HUD/LicensePanel/Card/Name-txt");
  EXPECT_FALSE(w.tw.LinesSince(mark, "Name touched").empty());
  EXPECT_TRUE(w.Shown("HUD/LicensePanel/ButtonsHighlighted"));
}

}  // namespace
