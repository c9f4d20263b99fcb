/*
 * Builds the main menu and the free-cash offer, both hidden at first, and records them in
 * UIController so other code can show them. PLAY swaps the menu for the in-play panel and starts
 * the game; GARAGE swaps it for the garage, whose back button brings the menu up again. The
 * in-play panel is read while the menu is being built, so it must exist by then; the garage panel
 * is looked up at the click and may be built later.
 */
#include "engine_api/BackKey.h"
#include "frame/StaticVariables.h"
#include "patrol/GameManager.h"
#include "patrol_hud/UIController.h"
#include "patrol_hud/UIManager.h"
#include "patrol_hud/UpgradeManager.h"
#include "presentation/UIScaleAnimation.h"
#include "scenes/hud/HudWidgets.h"
#include "scenes/patrol/HudPatrolParts.h"

using hud::Place;
using hud::Rgba;

// The main menu over the patrol road before play, and its free-cash offer.
void BuildHudMenus(kw::World& world, const SharedHud& shared) {
  UIController* ui = shared.ui;
  kw::GameObject* menu = hud::Cover(world, shared.root, "MainMenu");
  hud::AddImage(menu, Rgba(0, 0, 0, 0.25f));
  hud::Label(world, menu, "Title", "KERBWATCH", {{0, 640}, {1000, 180}}, 130, Rgba(255, 215, 64));
  hud::Label(world, menu, "Subtitle", "Highway Patrol", {{0, 500}, {900, 90}}, 60);
  hud::Label(world, menu, "DayCaption", "DAY", {{-60, 380}, {160, 90}}, 56, Rgba(180, 200, 230));
  // The number is a label of its own, so the day can change without touching the caption.
  ui->dayNumTextMenu = hud::Label(world, menu, "DayText", "1", {{60, 380}, {160, 90}}, 64);

  // Taken once, here: if gameplayPanel is still empty, PLAY hides the menu and starts play without
  // showing the panel.
  kw::GameObject* gameplay = ui->gameplayPanel.Get();
  kw::Ref<kw::GameObject> menuRef(menu);
  kw::Ref<kw::GameObject> gameplayRef(gameplay);
  auto* play = hud::MakeButton(world, menu, "PlayButton", "PLAY", {{0, -300}, {560, 200}},
                               Rgba(40, 170, 70), [menuRef, gameplayRef] {
                                 if (menuRef) menuRef->SetActive(false);
                                 if (gameplayRef) gameplayRef->SetActive(true);
                                 // Comes last, when the menu is already off and the in-play panel
                                 // on.
                                 if (UIManager* scan = UIManager::Instance()) scan->PlayGame();
                               });
  auto* pulse = play->gameObject().AddComponent<UIScaleAnimation>();
  pulse->scaleType = ScaleType::scaleUpDownRepeatedly;
  pulse->xyzUpScaleRep = 1.08f;
  pulse->xyzDownScaleRep = 0.96f;
  ui->playButton = &play->gameObject();

  auto* freeCash = hud::MakeButton(world, menu, "FreeCashButton", "FREE CASH", {{-260, -560}, {420, 150}},
                                   Rgba(230, 160, 30), Call(ui, &UIController::OnMainMenuGetCashBttnClicked));
  auto* garage = hud::MakeButton(world, menu, "GarageButton", "GARAGE", {{260, -560}, {420, 150}},
                                 Rgba(60, 110, 200), [] {
                                   // With no controller the click does nothing and the menu stays
                                   // up. Otherwise SetReferenceUpgrade runs last, after the garage
                                   // has replaced the menu.
                                   UIController* hud = UIController::Instance();
                                   if (!hud) return;
                                   hud->OnUpgradeClicked();
                                   if (hud->carSelectionPanel) hud->carSelectionPanel->SetActive(true);
                                   if (hud->mainmenuPanel) hud->mainmenuPanel->SetActive(false);
                                   if (UpgradeManager* g = UpgradeManager::Instance()) g->SetReferenceUpgrade();
                                 });
  ui->upgradeButton = &garage->gameObject();
  // A child of the garage button, so it follows when the button moves to its landscape place. It
  // stays hidden here; GameManager, if there is one, gets the handle to show it.
  kw::GameObject* hand = hud::PointerMark(world, &garage->gameObject(), "Hand", {{120, -110}, {110, 110}});
  auto* handPulse = hand->AddComponent<UIScaleAnimation>();
  handPulse->scaleType = ScaleType::scaleUpDownRepeatedly;
  hand->SetActive(false);
  if (GameManager* gm = GameManager::Instance()) gm->upgrageBttnHand.emplace_back(hand);

  // Above the banner strip on a phone; on a landscape screen, where the strip is taller beside
  // the short side, the three buttons stand in one row above it instead.
  auto* settings = hud::MakeButton(world, menu, "SettingsButton", "SETTINGS", {{0, -700}, {420, 120}},
                                   Rgba(90, 90, 110), Call(ui, &UIController::OnSettingsClicked));
  settings->gameObject().AddComponent<kw::BackKeyTarget>();
  // Measured from the middle of the menu. Buttons 420 wide, set 520 apart, leave gaps of 100:
  // garage ends at 210 and settings starts at 310. The row's upper edge, -520 + 75 = -445, stays
  // under PLAY, which ends at -400.
  const float row = -520;
  WideAt(&freeCash->gameObject(), {0.5f, 0.5f}, {-520, row});
  WideAt(&garage->gameObject(), {0.5f, 0.5f}, {0, row});
  WideAt(&settings->gameObject(), {0.5f, 0.5f}, {520, row});
  menu->SetActive(false);
  ui->mainmenuPanel = menu;

  kw::GameObject* offer = hud::Cover(world, shared.root, "GetCashPanel");
  hud::AddImage(offer, Rgba(0, 0, 0, 0.75f));
  kw::GameObject* box = hud::Node(world, offer, "Box", {{0, 0}, {880, 900}});
  hud::AddCard(box);
  hud::Panel(world, box, "Coins", {{0, 300}, {190, 190}}, kw::Color::White(), "CashPile")->raycastTarget = false;
  hud::Label(world, box, "Title", "Donut money!", {{0, 150}, {760, 110}}, 72, Rgba(255, 215, 64));
  hud::Label(world, box, "Text", "Watch a short ad and the precinct\nslips you 1000 cash.",
             {{0, 20}, {760, 150}}, 44);
  // The 1000 here and in the text above is wording only; this button just sends the MenuCash code,
  // so a change to the amount paid must be matched in both strings.
  hud::MakeAdButton(world, box, "ClaimButton", "WATCH AD: +1000", {{0, -150}, {640, 150}},
                    RequestReward(RewardCode::MenuCash));
  // The settings button on the menu underneath is a back key target too; priority 1 sets this one
  // apart from it.
  hud::MakeButton(world, box, "NoThanksButton", "No thanks", {{0, -340}, {400, 110}},
                  Rgba(90, 90, 110), Call(ui, &UIController::OnGetCashPanelNoThanksClicked))
      ->gameObject().AddComponent<kw::BackKeyTarget>()->priority = 1;
  offer->SetActive(false);
  ui->getcashPanel = offer;
}
