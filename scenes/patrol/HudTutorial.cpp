#include "patrol/GameManager.h"
#include "patrol_hud/MainGameTutorialController.h"
#include "patrol_hud/UIController.h"
#include "patrol_hud/UIManager.h"
#include "presentation/UIScaleAnimation.h"
#include "scenes/hud/HudWidgets.h"
#include "scenes/patrol/HudPatrolParts.h"

using hud::Place;
using hud::Rgba;

namespace {
kw::Button* ButtonAt(kw::World& world, const char* path) {
  kw::GameObject* go = world.Find(path);
  return go ? go->GetComponent<kw::Button>() : nullptr;
}

kw::GameObject* Hint(kw::World& world, kw::GameObject* parent, const char* name, const Place& place) {
  kw::GameObject* hand = hud::PointerMark(world, parent, name, place);
  auto* pulse = hand->AddComponent<UIScaleAnimation>();
  pulse->scaleType = ScaleType::scaleUpDownRepeatedly;
  pulse->xyzUpScaleRep = 1.15f;
  pulse->xyzDownScaleRep = 0.9f;
  hand->SetActive(false);
  return hand;
}
}  // namespace

// The first level's lesson: a prompt box and three pointing hands, switched on by the level start.
void BuildHudTutorial(kw::World& world, const SharedHud& shared) {
  kw::GameObject* root = hud::Cover(world, shared.root, "Tutorial");
  root->SetActive(false);
  auto* tut = root->AddComponent<MainGameTutorialController>();

  // Under the top row (day, cash, pause) so it never covers the pause button.
  kw::GameObject* objective = hud::Node(world, root, "Objective", {{0, -440}, {860, 110}, {0.5f, 1}});
  hud::AddImage(objective, Rgba(20, 30, 60, 0.9f), "ObjectiveBox")->raycastTarget = false;
  tut->objectiveText = hud::AddText(hud::Cover(world, objective, "Text"), "", 50, Rgba(255, 215, 64));
  objective->SetActive(false);
  tut->objective = objective;
  // The scan step's hint: the pulsing hand, and under it, clear of the patrol car, how to scan
  // ("Scan the car!" alone leaves a new player guessing at the gesture). The caption sits beside
  // the hand rather than on it, so it keeps still while the hand pulses.
  kw::GameObject* scanHint = hud::Node(world, root, "ScanHint", {{0, 0}, {160, 160}});
  Hint(world, scanHint, "Hand", {{0, 0}, {160, 160}})->SetActive(true);
  kw::GameObject* how = hud::Node(world, scanHint, "HowToScan", {{0, -430}, {1000, 150}});
  hud::AddImage(how, Rgba(20, 30, 60, 0.9f), "ObjectiveBox")->raycastTarget = false;
  hud::AddText(hud::Cover(world, how, "Text"), "Hold your finger on the road\nand sweep onto a car", 48,
               kw::Color::White())
      ->raycastTarget = false;
  scanHint->SetActive(false);
  tut->scanTut = scanHint;
  tut->pulloverTut = Hint(world, root, "PullOverHint", {{0, -570}, {150, 150}});
  // Under the arrest button, which stands at (-260, -60) in the action panel's buttons block.
  tut->arrestTut = Hint(world, root, "ArrestHint", {{-260, -745}, {150, 150}});
  WideAtLeft(tut->arrestTut.Get(), kActionButtonsWide + kw::Vec2(-260, -225));
  tut->progressbar = world.Find("HUD/Gameplay/ProgressBar");
  tut->pulloverBttnScan = ButtonAt(world, "HUD/ScanPanel/Buttons/PullOverButton");
  tut->letGoBttnScan = ButtonAt(world, "HUD/ScanPanel/Buttons/ReleaseButton");
  tut->hitButtonScan = ButtonAt(world, "HUD/ScanPanel/Buttons/RamButton");
  tut->letGoBttnAction = ButtonAt(world, "HUD/ActionPanel/Buttons/ReleaseButton");
  tut->fineBttnAction = ButtonAt(world, "HUD/ActionPanel/Buttons/FineButton");
  tut->arrestBttnAction = ButtonAt(world, "HUD/ActionPanel/Buttons/ArrestButton");
  tut->raceBttn = world.Find("HUD/Gameplay/RaceButton");
  tut->skipLevelBttn = world.Find("HUD/Gameplay/SkipLevelButton");

  if (GameManager* gm = GameManager::Instance()) gm->tutorialManager = root;
}
