#include "engine_api/Input.h"
#include "patrol/ScanManager.h"
#include "patrol_hud/AnimationEventCaller.h"
#include "patrol_hud/PressAndHoldButton.h"
#include "patrol_hud/RaceButtonLook.h"
#include "patrol_hud/UIController.h"
#include "patrol_hud/UIManager.h"
#include "presentation/OffAfterDelay.h"
#include "presentation/UIScaleAnimation.h"
#include "scenes/hud/HudWidgets.h"
#include "scenes/patrol/HudPatrolParts.h"

using hud::Place;
using hud::Rgba;

namespace {

// The radar is aimed by dragging anywhere on the screen, under every other control.
void BuildTouchControls(kw::World& world, const SharedHud& shared) {
  kw::GameObject* pad = hud::Cover(world, shared.root, "TouchPad");
  hud::AddImage(pad, {0, 0, 0, 0});
  pad->AddComponent<kw::TouchArea>();
  pad->transform().SetAsFirstSibling();
  shared.ui->touchPad = pad;

  // Its base clears the banner strip along the bottom of a phone.
  kw::GameObject* stick = hud::Node(world, shared.root, "Joystick", {{260, 340}, {360, 360}, {0, 0}});
  hud::AddImage(stick, Rgba(255, 255, 255, 0.25f), "JoystickBase");
  kw::GameObject* knob = hud::Node(world, stick, "Knob", {{0, 0}, {150, 150}});
  hud::AddImage(knob, Rgba(255, 255, 255, 0.8f), "JoystickKnob")->raycastTarget = false;
  auto* joystick = stick->AddComponent<kw::Joystick>();
  joystick->knob = &kw::RectTransform::Ensure(*knob);
  stick->SetActive(false);
  if (UIManager* scan = UIManager::Instance()) scan->JoyStick = stick;
}

kw::GameObject* Shout(kw::World& world, kw::GameObject* parent, const std::string& name,
                      const std::string& text, float y, kw::Color color) {
  // A white speech bubble with its tail and a megaphone badge in the shout's colour; dark text.
  kw::GameObject* go = hud::Node(world, parent, name, {{0, y}, {960, 170}});
  kw::GameObject* tail = hud::Node(world, go, "Tail", {{-300, -80}, {70, 70}});
  tail->transform().SetLocalEulerAngles({0, 0, 45});
  hud::AddImage(tail, kw::Color::White())->raycastTarget = false;
  hud::AddImage(go, kw::Color::White(), "SpeechBubble")->raycastTarget = false;
  kw::GameObject* badge = hud::Node(world, go, "Badge", {{-390, 0}, {120, 120}});
  hud::AddImage(badge, color, "Circle")->raycastTarget = false;
  hud::AddImage(hud::Node(world, badge, "Icon", {{0, 0}, {80, 80}}), kw::Color::White(), "Megaphone")
      ->raycastTarget = false;
  kw::Text* words = hud::AddText(hud::Node(world, go, "Text", {{70, 0}, {760, 130}}), text, 50, hud::Rgba(30, 36, 52));
  words->fontStyle = kw::FontStyle::Bold;
  words->bestFit = true;
  words->resizeTextMaxSize = 50;
  words->resizeTextMinSize = 28;
  auto* pop = go->AddComponent<UIScaleAnimation>();
  pop->scaleType = ScaleType::scaleOnce;
  go->SetActive(false);
  return go;
}

// The cut between the road and the pulled-over scene: a white flash and a black curtain.
void BuildTransitions(kw::World& world, const SharedHud& shared) {
  kw::GameObject* flash = hud::Cover(world, shared.root, "Flash");
  auto* flashImage = hud::AddImage(flash, {1, 1, 1, 0});
  flash->SetActive(false);

  kw::GameObject* curtain = hud::Cover(world, shared.root, "Transition");
  hud::AddImage(curtain, {0, 0, 0, 0})->raycastTarget = false;
  kw::AnimationClip idle("TransitionIdle", 0.1f);
  idle.Tint("", {{0.0f, {0, 0, 0, 0}}});
  kw::AnimationClip in("TransitionFadeIn", 0.5f);
  in.Tint("", {{0.0f, {0, 0, 0, 0}}, {0.5f, {0, 0, 0, 1}}});
  kw::AnimationClip out("TransitionFadeOut", 0.5f);
  out.Tint("", {{0.0f, {0, 0, 0, 1}}, {0.5f, {0, 0, 0, 0}}});
  hud::AddAnimator(curtain, "TransitionController", {idle, in, out});

  if (ScanManager* scan = ScanManager::Instance()) {
    scan->_FlashScene = flashImage;
    scan->_Transition = curtain;
  }
}

}  // namespace

void BuildHudGameplay(kw::World& world, const SharedHud& shared) {
  UIController* ui = shared.ui;
  UIManager* scanUi = UIManager::Instance();
  BuildTouchControls(world, shared);

  kw::GameObject* panel = hud::Cover(world, shared.root, "Gameplay");

  kw::GameObject* bar = hud::Node(world, panel, "ProgressBar", {{0, -180}, {760, 56}, {0.5f, 1}});
  hud::AddImage(bar, Rgba(0, 0, 0, 0.55f));
  kw::GameObject* fill = hud::Cover(world, bar, "Fill");
  auto* fillImage = hud::AddImage(fill, Rgba(60, 200, 90));
  fillImage->type = kw::ImageType::Filled;
  fillImage->fillMethod = kw::FillMethod::Horizontal;
  fillImage->SetFillAmount(0.0f);
  fillImage->raycastTarget = false;
  hud::Label(world, bar, "Caption", "SHIFT PROGRESS", {{0, 56}, {600, 50}}, 34);

  // Just above the banner strip on a phone held upright, where the strip spans nearly the whole
  // bottom edge; its hint stands over it for the same reason.
  auto* race = hud::MakeButton(world, panel, "RaceButton", "RACE", {{-200, 295}, {280, 280}, {1, 0}},
                               Rgba(214, 69, 65));
  // Round like a pedal, so it reads as the one control that is held rather than tapped.
  auto* raceFace = race->gameObject().GetComponent<kw::Image>();
  raceFace->sprite = "RaceButton";
  auto* hold = race->gameObject().AddComponent<PressAndHoldButton>();
  hold->onPress.AddSceneBinding([] {
    if (ScanManager* scan = ScanManager::Instance()) scan->OnRaceButtonPressed();
  });
  hold->onRelease.AddSceneBinding([] {
    if (ScanManager* scan = ScanManager::Instance()) scan->OnRaceButtonUnPressed();
  });
  // Over the button and part of it, so the hint goes whenever the button does (the lesson
  // hides the button; a hint left alone would name a button that is not there).
  kw::GameObject* raceHint =
      &hud::Label(world, &race->gameObject(), "RaceHint", "HOLD TO RACE", {{0, 175}, {360, 60}}, 34)
           ->gameObject();
  auto* raceLook = race->gameObject().AddComponent<RaceButtonLook>();
  raceLook->button = race;
  raceLook->hold = hold;
  raceLook->face = raceFace;
  raceLook->group = race->gameObject().AddComponent<kw::CanvasGroup>();
  raceLook->readyColour = raceFace->color;

  // Skip and pause belong to play: off the main menu, inside the in-play panel.
  for (kw::GameObject* button : {shared.skipButton, shared.settingsButton})
    if (button) button->transform().SetParent(&panel->transform(), false);

  // The chase offer: shown by the runaway, it waits eight seconds for the player and then
  // reports the offer as declined.
  auto* chase = hud::MakeAdButton(world, panel, "ChaseButton", "CHASE HIM!",
                                  {{0, 520}, {620, 170}, {0.5f, 0}}, RequestReward(RewardCode::ChaseMission));
  chase->gameObject().AddComponent<AnimationEventCaller>();
  kw::AnimationClip offer("ChaseOfferAnim", 8.0f);
  offer.Scale("", {{0.0f, {0, 0, 1}}, {0.3f, {1.1f, 1.1f, 1}}, {0.5f, {1, 1, 1}}});
  // No key switches the button off at the end: that would land before the end event, which then
  // never reaches the handler, and the chase would never end. The handler hides the offer itself.
  offer.Active("", {{0.0f, true}});
  offer.EndEvent("CarChaseNotAccepted");
  hud::AddClips(&chase->gameObject(), {offer}, true);
  chase->gameObject().SetActive(false);
  ui->chaseButton = &chase->gameObject();

  kw::GameObject* chaseText = hud::Node(world, panel, "ChaseText", {{0, 720}, {900, 120}, {0.5f, 0}});
  hud::AddText(chaseText, "He's getting away!", 60, Rgba(255, 200, 60));
  chaseText->SetActive(false);

  kw::GameObject* warp = hud::Cover(world, panel, "WarpParticles");
  hud::AddImage(warp, Rgba(255, 255, 255, 0.15f), "SpeedLines")->raycastTarget = false;
  warp->SetActive(false);

  panel->SetActive(false);
  ui->gameplayPanel = panel;

  kw::GameObject* paText = Shout(world, shared.root, "PAText",
                                 "\"Pull over! This is the police!\"", 600, Rgba(30, 60, 160, 0.9f));
  kw::GameObject* popUp = Shout(world, shared.root, "PullOverPopUp", "The driver is pulling over...",
                                600, Rgba(40, 140, 60, 0.9f));
  // Nothing in the scan flow hides the pop-up again: it goes by itself once the car has had its
  // second to pull over, before the action panel, the licence card or the level end come up.
  popUp->AddComponent<OffAfterDelay>()->delayTime = 1.2f;

  if (scanUi) {
    scanUi->_LevelFiller = fillImage;
    scanUi->_RaceBttn = &race->gameObject();
    scanUi->_CarChaseButton = &chase->gameObject();
    scanUi->_WarpParticles = warp;
    scanUi->PA_Text = paText;
    scanUi->PullOverPopUp = popUp;
  }
  if (ScanManager* scan = ScanManager::Instance()) scan->raceBttn = raceHint;
  BuildTransitions(world, shared);
}
