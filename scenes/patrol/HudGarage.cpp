/*
 * Builds the garage screen, the level-end car offer and the UpgradeManager that serves them. The
 * manager's object is created switched off, given its cars, radar, lists and buttons, and switched
 * on as the last step. Clicks on the tabs go to the manager, clicks on a row go to that row's
 * CarSelectBttn, and the back button returns to the main menu. Both panels start hidden;
 * UIController is handed the garage panel, while the manager holds the offer.
 */
#include "engine_api/BackKey.h"
#include "engine_api/Debug.h"
#include "patrol/RaycastMain.h"
#include "patrol_hud/CarSelectBttn.h"
#include "patrol_hud/UIController.h"
#include "patrol_hud/UpgradeManager.h"
#include "scenes/hud/GarageWidgets.h"
#include "scenes/hud/HudWidgets.h"
#include "scenes/patrol/HudPatrolParts.h"
#include "scenes/patrol/WorldHudLinks.h"

using hud::Place;
using hud::Rgba;

namespace {

void BuildCarOffer(kw::World& world, const SharedHud& shared, UpgradeManager* garage,
                   const HudContent& content) {
  // The offer hangs from the HUD root rather than the garage panel, so it can show while the
  // garage is closed.
  kw::GameObject* offer = hud::Cover(world, shared.root, "CarOffer");
  hud::AddImage(offer, Rgba(0, 0, 0, 0.8f));
  // The offer on the one card every panel uses, title to "No thanks".
  hud::AddImage(hud::Node(world, offer, "Card", {{0, 130}, {1000, 1340}}), kw::Color::White(), "Card")
      ->raycastTarget = false;
  hud::Label(world, offer, "Title", "NEW RIDE UNLOCKED?", {{0, 700}, {960, 120}}, 76,
             Rgba(255, 215, 64));
  // Reads entries 0 and 1 of unlockPanelCars, so the content must list at least two pictures. Both
  // stand on the same spot and start hidden; with both on, the second would cover the first.
  for (int i = 0; i < 2; ++i) {
    kw::GameObject* car = hud::Node(world, offer, "Car" + std::to_string(i), {{0, 250}, {800, 500}});
    hud::AddImage(car, kw::Color::White(), content.unlockPanelCars[i]);
    car->SetActive(false);
    garage->unlockPanelCars.emplace_back(car);
  }
  // Claiming goes out as a reward request; the refusal below calls the manager directly.
  auto* claim = hud::MakeAdButton(world, offer, "ClaimButton", "WATCH AD: GET IT", {{0, -250}, {640, 160}},
                                  RequestReward(RewardCode::LevelEndCarUnlock));
  auto* no = hud::MakeButton(world, offer, "NoThanksButton", "No thanks", {{0, -450}, {400, 110}},
                             Rgba(90, 90, 110),
                             Call(garage, &UpgradeManager::OnLevelCompleteCarUnlockNoThanksClicked));
  // Added last so it draws over the card and buttons; it is no raycast target, so taps still reach
  // them.
  kw::GameObject* fireworks = hud::Cover(world, offer, "Fireworks");
  hud::AddImage(fireworks, Rgba(255, 240, 150, 0.25f), "Fireworks")->raycastTarget = false;
  fireworks->SetActive(false);
  offer->SetActive(false);
  garage->carUnlockPanelLevelComplete = offer;
  garage->claimBttn = &claim->gameObject();
  garage->noThanksBttn = &no->gameObject();
  garage->fireworks = fireworks;
}

}  // namespace

void BuildHudGarage(kw::World& world, const SharedHud& shared, const HudContent& content) {
  UIController* ui = shared.ui;
  kw::GameObject* managerObject = world.CreateGameObject("UpgradeManager");
  managerObject->SetActive(false);  // settings first, as a scene file would have them
  auto* garage = managerObject->AddComponent<UpgradeManager>();
  // The car rows further down are counted from this list, so it has to be filled before them.
  garage->_PlayerCars = WorldHudLinks(world).patrolCars;
  if (RaycastMain* radar = RaycastMain::Instance()) {
    garage->_RaycastComponent = radar;
    garage->_RaycastMain = &radar->gameObject();
  }

  kw::GameObject* panel = hud::Cover(world, shared.root, "Garage");
  panel->SetActive(false);  // the buttons mark themselves when the garage opens
  hud::AddImage(panel, Rgba(10, 15, 30, 0.6f));
  // Under the day and cash counters, which stay on screen over the garage.
  kw::GameObject* title = &hud::Label(world, panel, "Title", "GARAGE", {{0, 785}, {600, 100}}, 80, Rgba(255, 215, 64))
                              ->gameObject();
  const GarageTabs tabs = BuildGarageTabs(world, panel, Call(garage, &UpgradeManager::OnCarSelectionClicked),
                                          Call(garage, &UpgradeManager::OnSirenSelectionClicked));
  SetGarageLooks(*garage, tabs);

  kw::GameObject* cars = hud::Node(world, panel, "Cars", {{0, -60}, {960, 1200}});
  kw::GameObject* sirens = hud::Node(world, panel, "Sirens", {{0, -60}, {960, 1200}});
  const std::size_t carCount = garage->_PlayerCars.size();
  if (carCount != content.cars.size())
    kw::Debug::LogWarning("The garage lists " + std::to_string(content.cars.size()) +
                          " cars for " + std::to_string(carCount) + " patrol cars in the scene");
  // Stops at the shorter of the two lists: five entries for four patrol cars give four rows and
  // the warning above. Rows step down 200 from 480, so the sixth stands at -520; a seventh at -720
  // would fall below the list's lower edge at -600.
  for (std::size_t i = 0; i < content.cars.size() && i < carCount; ++i)
    garage->carSelectionButton.emplace_back(GarageItemButton(
        world, cars, "Car" + std::to_string(i), content.cars[i], ButtonType::carSelect, static_cast<int>(i),
        480.0f - i * 200.0f, [](kw::Button& b, CarSelectBttn& item) {
          b.onClick.AddSceneBinding(Call(&item, &CarSelectBttn::ChangeCar, item.buttonIndex));
        }));
  for (std::size_t i = 0; i < content.sirens.size(); ++i)
    garage->lightSelectionButton.emplace_back(GarageItemButton(
        world, sirens, "Siren" + std::to_string(i), content.sirens[i], ButtonType::lightSelect,
        static_cast<int>(i), 480.0f - i * 200.0f, [](kw::Button& b, CarSelectBttn& item) {
          b.onClick.AddSceneBinding(Call(&item, &CarSelectBttn::ChangeLight, item.buttonIndex));
        }));
  garage->carSelectionGO = cars;
  garage->sirenSelectionGO = sirens;

  // The click handler outlives this function, so it holds a Ref it can test instead of a bare
  // pointer.
  kw::Ref<kw::GameObject> panelRef(panel);
  kw::Button* close = hud::MakeButton(world, panel, "CloseButton", "BACK TO PATROL", {{0, -700}, {560, 140}},
                  Rgba(40, 170, 70), [panelRef] {
                    // The way back from the menu's garage button: panel off, menu on, and
                    // SetReferences last, once the screens have changed over.
                    if (panelRef) panelRef->SetActive(false);
                    UIController* hud = UIController::Instance();
                    if (hud && hud->mainmenuPanel) hud->mainmenuPanel->SetActive(true);
                    if (UpgradeManager* g = UpgradeManager::Instance()) g->SetReferences();
                  });
  close->gameObject().AddComponent<kw::BackKeyTarget>()->priority = 1;
  // The garage view looks at the car from in front and to its side, which puts the car in the
  // middle of the screen: on a landscape screen the garage stands in the left column so the
  // car it sells stays in sight beside the list.
  for (kw::GameObject* go : {title, &tabs.carTab->gameObject(), &tabs.sirenTab->gameObject(), cars, sirens,
                             &close->gameObject()})
    WideInLeftColumn(go);
  ui->carSelectionPanel = panel;

  BuildCarOffer(world, shared, garage, content);
  // Whatever the manager is given, including the parts BuildCarOffer fills in, has to be set
  // before this switches it on.
  managerObject->SetActive(true);
}
