/*
 * Builds the speed-scan screen on the shared HUD root and connects it to the mode's controllers.
 * Panels are created from back to front, since later siblings draw over earlier ones: menu,
 * garage, play controls, the mode's own screen, then the transition and the flash. Button presses
 * go out to the mode, action, garage and screen controllers, while references to labels, panels
 * and images are stored in the UI and screen components for them to fill, show and hide. Most
 * panels are switched off once built, leaving the menu as the visible start. The controllers must
 * exist beforehand, because their pointers are bound into the buttons here.
 */
#include <string>

#include "engine_api/Animation.h"
#include "engine_api/Input.h"
#include "engine_api/UI.h"
#include "patrol_hud/UIController.h"
#include "scenes/hud/GarageWidgets.h"
#include "scenes/hud/HudWidgets.h"
#include "scenes/speed_scan/SpeedScanBuilders.h"
#include "speed_scan/ActionManager_Cs.h"
#include "speed_scan/CameraFollow_CS.h"
#include "speed_scan/GameManager_Cs.h"
#include "speed_scan/UIManager_CS.h"
#include "speed_scan/UpgradeManager_Cs.h"

using hud::Place;
using hud::Rgba;

namespace {
// The garage car the rewarded-car view's button offers (a scene setting).
constexpr int kGiftCar = 4;
// The strip under the driver record where the verdict buttons sit, and then the verdict's line.
constexpr float kVerdictLineY = -580;

// The empty path makes the clip act on the object that carries the animator. It grows from 0.6 to
// 1.08 at 0.3 s and settles at exactly 1, so the box keeps its laid-out size afterwards.
kw::AnimationClip Pop(const char* name) {
  kw::AnimationClip clip(name, 0.5f);
  clip.Scale("", {{0.0f, {0.6f, 0.6f, 1}}, {0.3f, {1.08f, 1.08f, 1}}, {0.5f, {1, 1, 1}}});
  return clip;
}

// The colour stays black and just the alpha moves. Equal ends, as in (0, 0), give a clip that
// holds a steady state.
kw::AnimationClip FadeClip(const char* name, float from, float to) {
  kw::AnimationClip clip(name, 0.5f);
  clip.Tint("", {{0.0f, {0, 0, 0, from}}, {0.5f, {0, 0, 0, to}}});
  return clip;
}

// The colour's own alpha is replaced by 0.9. The bubble ignores touches so that it cannot block a
// button beneath it, and it starts hidden until its line is called for.
kw::GameObject* MoodLine(kw::World& world, kw::GameObject* parent, int i, const std::string& text, kw::Color color,
                         float y) {
  kw::GameObject* go = hud::Node(world, parent, "MoodLine" + std::to_string(i), {{0, y}, {980, 120}});
  hud::AddImage(go, {color.r, color.g, color.b, 0.9f}, "SpeechBubble")->raycastTarget = false;
  hud::AddText(hud::Cover(world, go, "Text"), text, 44, kw::Color::White());
  go->SetActive(false);
  return go;
}

// Fills in the card and leaves the screen holding every part that changes with the driver. The
// texts start blank because the record is written into them for each stop.
void BuildRecord(kw::World& world, kw::GameObject* root, UIManager_CS* screen) {
  kw::GameObject* card = hud::Node(world, root, "DriverRecord", {{0, 180}, {960, 980}});
  hud::AddImage(card, Rgba(245, 240, 225), "RecordCard");
  kw::GameObject* header = hud::Node(world, card, "Header", {{0, 420}, {960, 140}});
  hud::AddImage(header, Rgba(25, 45, 95));
  hud::AddText(header, "DRIVER RECORD", 62, Rgba(255, 215, 64));
  kw::GameObject* photo = hud::Node(world, card, "Photo", {{-260, 160}, {320, 360}});
  screen->_CharacterSprite = hud::AddImage(photo, kw::Color::White(), "");
  screen->_NameText = hud::Label(world, card, "Name", "", {{170, 250}, {560, 90}}, 52, Rgba(20, 20, 30));
  screen->_LicenceText = hud::Label(world, card, "Licence", "", {{170, 160}, {560, 70}}, 36, Rgba(60, 60, 70));
  hud::Label(world, card, "Hint", "Read the record, then judge.", {{170, 70}, {560, 60}}, 32, Rgba(90, 90, 100));
  // Rows lie at y = -120, -245 and -370; at 110 high they leave gaps of 15. The image and the text
  // of a row are appended in the same pass, so one index addresses both lists.
  for (int i = 0; i < 3; ++i) {
    kw::GameObject* row = hud::Node(world, card, "Line" + std::to_string(i), {{0, -120.0f - i * 125.0f}, {900, 110}});
    screen->_PromtSpriteToChange.emplace_back(hud::AddImage(row, Rgba(255, 255, 255), "PromptGood"));
    kw::GameObject* textGo = hud::Node(world, row, "Text", {{0, 0}, {860, 110}});
    screen->_PromtText.emplace_back(hud::AddText(textGo, "", 38, Rgba(20, 20, 30)));
  }
  // The sprite names run good, fine, bad; code that picks one by index depends on that order.
  screen->_PromtSprite = {"PromptGood", "PromptFine", "PromptBad"};
  card->SetActive(false);
  screen->_PullOverPopUp = card;
}
}  // namespace

void BuildSpeedScanHud(kw::World& world, const SharedHud& shared, const HudContent& content,
                       const WorldIdentityRecords& drivers, const SpeedScanWorldParts& parts) {
  UIController* ui = shared.ui;
  GameManager_Cs* mode = parts.mode;
  // Taken from the singleton and not from the parts, so the action manager has to be in the world
  // before this function runs.
  ActionManager_Cs* actions = ActionManager_Cs::Instance();
  UpgradeManager_Cs* garage = parts.garage;
  kw::GameObject* root = shared.root;

  // Start screen: the tap area over the whole screen, the garage and free-car buttons above it.
  kw::GameObject* menu = hud::Cover(world, root, "MainMenu");
  // A light dim over the road so the title and captions read against the sky.
  hud::AddImage(menu, Rgba(0, 0, 0, 0.25f));
  // Fully transparent, yet still a button that takes taps. It is made before the menu's other
  // buttons, so they lie above it and a tap on GARAGE does not start the shift.
  auto* tap = hud::MakeButton(world, menu, "TapToPlay", "", {{0, 0}, {1080, 1920}}, {0, 0, 0, 0},
                              Call(mode, &GameManager_Cs::OnTap));
  // The 1080 by 1920 rectangle would leave bare strips on screens of another shape; stretching
  // makes the tap area follow the menu panel.
  tap->GetComponent<kw::RectTransform>()->StretchToParent();
  hud::Label(world, menu, "Title", "SPEED TRAP", {{0, 620}, {960, 160}}, 110, Rgba(255, 215, 64));
  hud::Label(world, menu, "Hint", "TAP TO START YOUR SHIFT", {{0, -470}, {960, 100}}, 56);
  hud::Label(world, menu, "DayCaption", "DAY", {{-60, 480}, {160, 90}}, 56, Rgba(180, 200, 230));
  ui->dayNumTextMenu = hud::Label(world, menu, "Day", "", {{60, 480}, {160, 90}}, 64);
  kw::GameObject* garagePanel = hud::Cover(world, root, "Garage");
  // The two button handlers outlive this function and swap these panels, so they hold checked
  // references and test them before use.
  kw::Ref<kw::GameObject> menuRef(menu), garageRef(garagePanel);
  // The menu's and the garage's buttons sit above the banner strip along the bottom, which is
  // taller beside a landscape screen's short side.
  hud::MakeButton(world, menu, "GarageButton", "GARAGE", {{-250, -610}, {420, 140}}, Rgba(40, 110, 200),
                  [menuRef, garageRef] {
                    if (menuRef) menuRef->SetActive(false);
                    if (garageRef) garageRef->SetActive(true);
                    if (UpgradeManager_Cs* g = UpgradeManager_Cs::Instance()) g->LerpToUpgradeView();
                  });
  hud::MakeButton(world, menu, "FreeCarButton", "FREE CAR (AD)", {{250, -610}, {420, 140}}, Rgba(200, 120, 30),
                  Call(garage, &UpgradeManager_Cs::SecondAdCarUnlock));
  // The mode and the UI controller both get the tap object, so either can switch it.
  mode->_TapScreen = &tap->gameObject();
  ui->mainmenuPanel = menu;
  ui->playButton = &tap->gameObject();
  ui->upgradeButton = menu->transform().Find("GarageButton") ? &menu->transform().Find("GarageButton")->gameObject()
                                                               : nullptr;

  // The garage: the patrol cars and sirens, the same items as the patrol garage.
  hud::AddImage(garagePanel, Rgba(10, 15, 30, 0.6f));
  hud::Label(world, garagePanel, "Title", "GARAGE", {{0, 820}, {800, 120}}, 84, Rgba(255, 215, 64));
  SetGarageLooks(*garage, BuildGarageTabs(world, garagePanel, Call(garage, &UpgradeManager_Cs::OnCarSelectionClicked),
                                          Call(garage, &UpgradeManager_Cs::OnSirenSelectionClicked)));
  kw::GameObject* cars = hud::Node(world, garagePanel, "Cars", {{0, -60}, {960, 1200}});
  kw::GameObject* sirens = hud::Node(world, garagePanel, "Sirens", {{0, -60}, {960, 1200}});
  // The loop stops at the shorter list: five content entries with four garage cars give four
  // buttons, so no button points at a missing car. Rows step down by 200 from 480: 480, 280, 80
  // and so on.
  for (std::size_t i = 0; i < content.cars.size() && i < garage->_PlayerCars.size(); ++i)
    garage->carSelectionButton.emplace_back(GarageItemButton(
        world, cars, "Car" + std::to_string(i), content.cars[i], ButtonType::carSelect, static_cast<int>(i),
        480.0f - i * 200.0f, [](kw::Button& b, CarSelectBttn& item) {
          // The item's index is bound when the button is made, so each press passes its own
          // position in the list.
          b.onClick.AddSceneBinding(Call(&item, &CarSelectBttn::ChangeCarSpeedMode, item.buttonIndex));
        }));
  // Sirens have no second list to stay within, so each content entry gets a button.
  for (std::size_t i = 0; i < content.sirens.size(); ++i)
    garage->lightSelectionButton.emplace_back(GarageItemButton(
        world, sirens, "Siren" + std::to_string(i), content.sirens[i], ButtonType::lightSelect, static_cast<int>(i),
        480.0f - i * 200.0f, [](kw::Button& b, CarSelectBttn& item) {
          b.onClick.AddSceneBinding(Call(&item, &CarSelectBttn::ChangeLightSpeedMode, item.buttonIndex));
        }));
  garage->carSelectionGO = cars;
  garage->sirenSelectionGO = sirens;
  // The mirror of the garage button: the panels swap back and the camera returns to the start
  // view. Both steps belong together, or the menu would show over the garage view.
  hud::MakeButton(world, garagePanel, "CloseButton", "BACK TO THE ROAD", {{0, -610}, {560, 140}}, Rgba(40, 170, 70),
                  [menuRef, garageRef] {
                    if (garageRef) garageRef->SetActive(false);
                    if (menuRef) menuRef->SetActive(true);
                    if (UpgradeManager_Cs* g = UpgradeManager_Cs::Instance()) g->LerptoStartView();
                  });
  garagePanel->SetActive(false);
  ui->carSelectionPanel = garagePanel;

  // Play: restart, skip, settings and the joystick that swings the scanner.
  kw::GameObject* gameplay = hud::Cover(world, root, "Gameplay");
  gameplay->GetComponent<kw::RectTransform>();
  // The last pair anchors the button to the top left corner, so it keeps its distance from that
  // corner on any screen shape. The joystick uses (0, 0), the bottom left, in the same way.
  hud::MakeButton(world, gameplay, "RestartButton", "RESTART", {{170, -430}, {260, 100}, {0, 1}}, Rgba(90, 90, 110),
                  Call(actions, &ActionManager_Cs::restartScene));
  // The shared skip and pause buttons belong to play here, as in the patrol.
  for (kw::GameObject* button : {shared.skipButton, shared.settingsButton})
    if (button) button->transform().SetParent(&gameplay->transform(), false);
  kw::GameObject* stick = hud::Node(world, gameplay, "Joystick", {{230, 330}, {360, 360}, {0, 0}});
  hud::AddImage(stick, Rgba(255, 255, 255, 0.25f), "JoystickBase");
  kw::GameObject* knob = hud::Node(world, stick, "Knob", {{0, 0}, {150, 150}});
  // The knob ignores touches so that they reach the base image beneath, whose object carries the
  // joystick.
  hud::AddImage(knob, Rgba(255, 255, 255, 0.7f), "JoystickKnob")->raycastTarget = false;
  auto* joystick = stick->AddComponent<kw::Joystick>();
  joystick->knob = knob->GetComponent<kw::RectTransform>();
  // Over the stick: under it the caption would fall behind the banner strip on a phone.
  hud::Label(world, stick, "Caption", "HOLD & SWING", {{0, 215}, {360, 60}}, 34);
  gameplay->SetActive(false);
  ui->gameplayPanel = gameplay;

  // The mode's own screen.
  kw::GameObject* screenObject = hud::Cover(world, root, "SpeedScan");
  screenObject->GetComponent<kw::RectTransform>();
  auto* screen = screenObject->AddComponent<UIManager_CS>();
  // The screen draws its drivers, car details and dialogue from the records passed in, so these
  // have to be set before the first record is shown.
  screen->_CitizenIDS = drivers.citizens;
  screen->_CarDetials = drivers.carID;
  screen->_MoodDialogues = drivers.dialogues;

  // Narrow enough to sit between the pause and skip buttons on a tall screen too; the longer
  // objectives take two lines.
  kw::GameObject* box = hud::Node(world, screenObject, "ObjectiveBox", {{0, -230}, {520, 190}, {0.5f, 1}});
  hud::AddImage(box, Rgba(15, 25, 55, 0.85f), "ObjectivePanel");
  screen->ObjectiveText = hud::Label(world, box, "ObjectiveText", "", {{0, 35}, {490, 100}}, 44);
  // A short objective reads large; a long one shrinks to fit its two lines.
  screen->ObjectiveText->bestFit = true;
  screen->ObjectiveText->resizeTextMaxSize = 44;
  screen->ObjectiveText->resizeTextMinSize = 30;
  kw::GameObject* barBack = hud::Node(world, box, "Bar", {{0, -55}, {460, 40}});
  hud::AddImage(barBack, Rgba(40, 40, 60));
  auto* fill = hud::AddImage(hud::Cover(world, barBack, "Fill"), Rgba(80, 220, 120));
  // The bar grows by fill amount and not by width: at 0.5 the left or right half of the same
  // rectangle is drawn. It starts at 0, an empty bar.
  fill->type = kw::ImageType::Filled;
  fill->fillMethod = kw::FillMethod::Horizontal;
  fill->SetFillAmount(0.0f);
  screen->_LevelProgress = fill;
  // The two clips have the same motion under different names, so the box can be popped through
  // either state.
  hud::AddAnimator(box, "ObjectiveBoxController", {Pop("ObjectiveAnim"), Pop("ObjectiveAnim1")});
  box->SetActive(false);
  screen->ObjectiveBox = box;

  kw::GameObject* actionBar = hud::Node(world, screenObject, "ActionBar", {{-260, 370}, {440, 420}, {1, 0}});
  // The bar is anchored to the bottom right, opposite the joystick, so each thumb has its own
  // side. The two buttons cover 25 to 195 and -185 to -15 in the bar, which leaves 40 between
  // them.
  hud::MakeButton(world, actionBar, "PullOverButton", "PULL OVER", {{0, 110}, {420, 170}}, Rgba(40, 110, 200),
                  Call(actions, &ActionManager_Cs::PullOver));
  // The spike button is kept on its own as well as inside the bar, so it can be changed without
  // touching PULL OVER.
  screen->_SpikeButton = hud::MakeButton(world, actionBar, "SpikeButton", "SPIKE", {{0, -100}, {420, 170}},
                                         Rgba(200, 70, 40), Call(actions, &ActionManager_Cs::SpikePlant));
  actionBar->SetActive(false);
  screen->_ActionUI = actionBar;

  BuildRecord(world, screenObject, screen);
  // The record card spans 670 down to -310 and this bar begins at -580 + 90 = -490, so the two do
  // not overlap.
  kw::GameObject* judge = hud::Node(world, screenObject, "JudgeBar", {{0, kVerdictLineY}, {1000, 180}});
  const char* verdicts[3] = {"LET GO", "FINE", "ARREST"};
  const kw::Color colours[3] = {Rgba(40, 170, 70), Rgba(220, 160, 30), Rgba(200, 50, 50)};
  // The loop index is the verdict passed to MoodTextEnable: 0 let go, 1 fine, 2 arrest. Labels,
  // colours and the first three mood lines follow the same order, so they must be changed
  // together. Centres 330 apart with a width of 310 leave 20 between buttons.
  for (int i = 0; i < 3; ++i)
    hud::MakeButton(world, judge, std::string(verdicts[i]) == "LET GO" ? "LetGoButton"
                                  : i == 1                           ? "FineButton"
                                                                     : "ArrestButton",
                    verdicts[i], {{-330.0f + i * 330.0f, 0}, {310, 160}}, colours[i],
                    Call(screen, &UIManager_CS::MoodTextEnable, i));
  judge->SetActive(false);
  screen->_ActionUI2 = judge;

  // A verdict's line takes the judgement bar's place under the record, which the verdict hides in
  // the same step, so it never covers the card; the lesson's line follows under it, as both can
  // show at once. The get-away line only shows on the road (no record), above the patrol car.
  kw::GameObject* moods = hud::Cover(world, screenObject, "MoodLines");
  // Position in this list is the line's meaning: 0 to 2 are the verdicts, 3 the get-away and 4 the
  // lesson. The first four have their words filled in later. The lesson line sits at -580 - 140 =
  // -720, which leaves 20 between it and a verdict line, both being 120 high.
  screen->_MoodText = {MoodLine(world, moods, 0, "", Rgba(40, 160, 70), kVerdictLineY),
                       MoodLine(world, moods, 1, "", Rgba(200, 150, 30), kVerdictLineY),
                       MoodLine(world, moods, 2, "", Rgba(190, 50, 50), kVerdictLineY),
                       MoodLine(world, moods, 3, "", Rgba(60, 60, 90), 420),
                       MoodLine(world, moods, 4, "Nice stop! One more and the lesson is done.", Rgba(40, 110, 200),
                                kVerdictLineY - 140)};

  // The first lesson card carries its own SCAN button bound to the tutorial scan; the second has
  // no button, so the player has to use the action bar.
  kw::GameObject* lesson1 = hud::Node(world, screenObject, "Tutorial1", {{0, 60}, {940, 420}});
  hud::AddCard(lesson1);
  hud::Label(world, lesson1, "Text", "SLOW MOTION! Hold the joystick and swing the red scanner onto a car to read its speed.",
             {{0, 70}, {880, 220}}, 42);
  hud::MakeButton(world, lesson1, "ScanButton", "SCAN", {{0, -130}, {360, 120}}, Rgba(40, 170, 70),
                  Call(actions, &ActionManager_Cs::ScanCarTutorial));
  lesson1->SetActive(false);
  screen->_Tutorial1 = lesson1;
  kw::GameObject* lesson2 = hud::Node(world, screenObject, "Tutorial2", {{0, 60}, {940, 260}});
  hud::AddCard(lesson2);
  hud::Label(world, lesson2, "Text", "Too fast! Pull over in front of it now.", {{0, 0}, {880, 200}}, 46);
  lesson2->SetActive(false);
  screen->_Tutorial2 = lesson2;
  // The hand shares the action bar's corner and x position. Its centre at 680 puts it above the
  // bar, whose top edge is at 370 + 210 = 580.
  kw::GameObject* hand = hud::PointerMark(world, screenObject, "HandTutorial", {{-260, 680}, {140, 140}, {1, 0}});
  hand->SetActive(false);
  screen->_HandTutorial = hand;

  // The car index is fixed at build time, so whichever rewarded car is on view, the button unlocks
  // the same garage car.
  auto* gift = hud::MakeButton(world, screenObject, "RewardButton", "GIFT CAR! WATCH AD", {{0, -420}, {640, 150}},
                               Rgba(220, 60, 140), Call(garage, &UpgradeManager_Cs::AdCarUnlock, kGiftCar));
  gift->gameObject().SetActive(false);
  screen->_RewardButton = &gift->gameObject();

  kw::GameObject* transition = hud::Cover(world, root, "Transition");
  // The overlay stays active with zero alpha and spans the whole screen; if it took touches, it
  // would swallow every tap meant for the buttons below.
  hud::AddImage(transition, {0, 0, 0, 0})->raycastTarget = false;
  // The names speak of the black cover, not the scene: FadeIn brings the black up from 0 to 1 and
  // FadeOut clears it again. Idle holds the overlay invisible.
  hud::AddAnimator(transition, "SpeedScanTransition",
                   {FadeClip("TransitionIdle", 0, 0), FadeClip("TransitionFadeIn", 0, 1),
                    FadeClip("TransitionFadeOut", 1, 0)});
  screen->_TransitionUI = transition;
  // Made last, so the flash also covers the transition. It has no animator: it is a fixed white at
  // 0.6 alpha that is switched on and off as an object.
  kw::GameObject* flash = hud::Cover(world, root, "Flash");
  hud::AddImage(flash, {1, 1, 1, 0.6f})->raycastTarget = false;
  flash->SetActive(false);
  screen->_FlashScene = flash;
}
