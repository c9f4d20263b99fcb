#include "patrol/ScanManager.h"
#include "patrol_hud/UIController.h"
#include "patrol_hud/UIManager.h"
#include "presentation/UIScaleAnimation.h"
#include "presentation/WideScreenPlacement.h"
#include "scenes/hud/HudWidgets.h"
#include "scenes/patrol/HudPatrolParts.h"

using hud::Place;
using hud::Rgba;

namespace {

// A block that pops in each time its panel opens, since the flow shrinks it to nothing first.
void PopsIn(kw::GameObject* go) {
  auto* pop = go->AddComponent<UIScaleAnimation>();
  pop->scaleType = ScaleType::scaleOnce;
  pop->xyzUpScaleOnce = 1.0f;
}

// The driver's picture and the three lines about the car, as on both panels.
kw::GameObject* DriverDetails(kw::World& world, kw::GameObject* panel, UIController* ui) {
  // Below the lesson's objective box at the top, above the speech bubble; kept short so that on a
  // phone the pulled-over driver's head still shows under it in the car's front window.
  kw::GameObject* details = hud::Node(world, panel, "Details", {{0, 290}, {1000, 340}});
  // Opaque: the plate panel and the road must not show through the record's text.
  hud::AddImage(details, Rgba(20, 30, 55), "RecordCard");
  kw::GameObject* portrait = hud::Node(world, details, "Driver", {{-330, 0}, {260, 290}});
  // Tinted so a missing picture reads as a photo slot rather than a blank white block.
  ui->characterImage.emplace_back(hud::AddImage(portrait, Rgba(170, 185, 210), "Portrait"));
  kw::GameObject* bg = hud::Node(world, details, "PromptBG", {{150, 0}, {640, 300}});
  ui->promptBG.emplace_back(hud::AddImage(bg, Rgba(255, 255, 255, 0.1f), "PromptGood"));
  ui->prompt1Text.emplace_back(hud::Label(world, bg, "Prompt1", "", {{0, 96}, {610, 92}}, 38));
  ui->prompt2Text.emplace_back(hud::Label(world, bg, "Prompt2", "", {{0, 0}, {610, 92}}, 38));
  ui->prompt3Text.emplace_back(hud::Label(world, bg, "Prompt3", "", {{0, -96}, {610, 92}}, 38));
  PopsIn(details);
  return details;
}

template <class F>
std::function<void()> OnScan(F f) {
  return [f] {
    if (ScanManager* scan = ScanManager::Instance()) f(*scan);
  };
}

}  // namespace

void BuildHudScanPanels(kw::World& world, const SharedHud& shared) {
  UIController* ui = shared.ui;
  UIManager* scanUi = UIManager::Instance();

  // Scan result: who drives, what they say, and what to do with them.
  kw::GameObject* scanPanel = hud::Cover(world, shared.root, "ScanPanel");
  ui->carDetailsParentOnScan = DriverDetails(world, scanPanel, ui);
  kw::GameObject* bubble = hud::Node(world, scanPanel, "Bubble", {{0, -85}, {900, 130}});
  hud::AddImage(bubble, kw::Color::White(), "SpeechBubble");
  // Inset so a long line wraps inside the bubble instead of touching its edges.
  ui->driverBubbleText =
      hud::AddText(hud::Node(world, bubble, "Text", {{0, 0}, {840, 120}}), "", 44, kw::Color::Black());

  kw::GameObject* buttons = hud::Node(world, scanPanel, "Buttons", {{0, -520}, {1040, 520}});
  PopsIn(buttons);
  hud::MakeButton(world, buttons, "ReleaseButton", "LET GO", {{-340, 120}, {320, 150}},
                                  Rgba(60, 160, 220), OnScan([](ScanManager& s) { s.OnLetGo(); }));
  auto* pullOver = hud::MakeButton(world, buttons, "PullOverButton", "PULL OVER",
                                   {{0, 120}, {320, 150}}, Rgba(220, 60, 60),
                                   OnScan([](ScanManager& s) { s._CheckPullOver(); }));
  kw::AnimationClip idle("PullOverIdle", 0.1f);
  kw::AnimationClip usePa("ScaleUpDown-UsePA", 0.8f, true);
  usePa.Scale("", {{0.0f, {1, 1, 1}}, {0.4f, {1.15f, 1.15f, 1}}, {0.8f, {1, 1, 1}}});
  hud::AddAnimator(&pullOver->gameObject(), "PullOverButtonController", {idle, usePa});
  auto* pa = hud::MakeButton(world, buttons, "PAButton", "WARN (PA)", {{0, 120}, {320, 150}},
                             Rgba(230, 160, 30), OnScan([](ScanManager& s) { s._UsePA(); }));
  hud::AddAnimator(&pa->gameObject(), "PAButtonController", {idle, usePa});
  pa->gameObject().SetActive(false);
  auto* paWait = hud::MakeButton(world, buttons, "PAWaitButton", "...", {{0, 120}, {320, 150}},
                                 Rgba(120, 120, 120));
  paWait->interactable = false;
  paWait->gameObject().SetActive(false);
  auto* ram = hud::MakeButton(world, buttons, "RamButton", "RAM", {{340, 120}, {320, 150}},
                              Rgba(140, 40, 40));
  kw::GameObject* lock = hud::LockMark(world, &ram->gameObject(), {{70, 75}, {180, 56}});
  kw::GameObject* vid = hud::Node(world, &ram->gameObject(), "VideoIcon", {{-125, 74}, {60, 60}});
  hud::AddImage(vid, kw::Color::White(), "VideoIcon")->raycastTarget = false;
  scanPanel->SetActive(false);
  ui->buttonsParentOnScan = buttons;
  ui->onScanPanel = scanPanel;

  // The pulled-over driver: release, fine, arrest, or ask for the licence.
  kw::GameObject* actionPanel = hud::Cover(world, shared.root, "ActionPanel");
  ui->carDetailsParent = DriverDetails(world, actionPanel, ui);
  kw::GameObject* actions = hud::Node(world, actionPanel, "Buttons", {{0, -520}, {1040, 520}});
  // At the pull-over the camera looks through the driver's window, in the middle of the screen.
  // Upright the record sits above the car and the buttons below it; a landscape screen has the
  // car across its middle, so the record and the buttons stack in a column at its left instead.
  WideAtLeft(ui->carDetailsParent.Get(), kActionCardWide);
  WideAtLeft(actions, kActionButtonsWide);
  PopsIn(actions);
  hud::MakeButton(world, actions, "ReleaseButton", "LET GO", {{-260, 140}, {440, 150}},
                                Rgba(60, 160, 220), OnScan([](ScanManager& s) { s.OnLetGoSuspect(); }));
  hud::MakeButton(world, actions, "FineButton", "FINE", {{260, 140}, {440, 150}},
                               Rgba(230, 160, 30), Call(ui, &UIController::ShowFinePanel));
  auto* arrest = hud::MakeButton(world, actions, "ArrestButton", "ARREST", {{-260, -60}, {440, 150}},
                                 Rgba(200, 50, 50), OnScan([](ScanManager& s) { s.onArrestSuspect(); }));
  kw::AnimationClip arrestIdle("ArrestIdle", 0.1f);
  hud::AddAnimator(&arrest->gameObject(), "ArrestButtonController", {arrestIdle, usePa});
  auto* licence = hud::MakeButton(world, actions, "LicenseButton", "CHECK LICENCE",
                                  {{260, -60}, {440, 150}}, Rgba(80, 110, 200),
                                  Call(ui, &UIController::OnCheckLicneseClicked));
  kw::GameObject* licenceLock = hud::LockMark(world, &licence->gameObject(), {{120, 75}, {180, 56}});
  kw::GameObject* licenceIcon = hud::Node(world, &licence->gameObject(), "Icon", {{-200, 72}, {56, 56}});
  hud::AddImage(licenceIcon, Rgba(120, 255, 140), "LicenceCheckIcon")->raycastTarget = false;
  actionPanel->SetActive(false);
  ui->buttonsParent = actions;
  ui->actionPanel = actionPanel;

  if (scanUi) {
    scanUi->_PullOverBttn = &pullOver->gameObject();
    scanUi->_PA_Bttn = &pa->gameObject();
    scanUi->PAWaitBttn = &paWait->gameObject();
    scanUi->hitCarButton = ram;
    scanUi->_LockSign = lock;
    scanUi->hitBttnVidIcon = vid;
    scanUi->_License = licence;
    scanUi->_licenseLock = licenceLock;
    scanUi->licenseIcon = licenceIcon;
  }
}
