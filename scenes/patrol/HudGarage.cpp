#include "engine_api/Debug.h"
#include "patrol/RaycastMain.h"
#include "patrol_hud/CarSelectBttn.h"
#include "patrol_hud/UIController.h"
#include "patrol_hud/UpgradeManager.h"
#include "scenes/hud/HudWidgets.h"
#include "scenes/patrol/HudPatrolParts.h"
#include "scenes/patrol/WorldHudLinks.h"

using hud::Place;
using hud::Rgba;

namespace {

CarSelectBttn* ItemButton(kw::World& world, kw::GameObject* parent, const std::string& name,
                          const GarageItemContent& item, ButtonType type, int index, float y) {
  auto* button = hud::MakeButton(world, parent, name, "", {{0, y}, {900, 180}}, Rgba(40, 55, 90));
  button->GetComponent<kw::Image>()->sprite = "GarageButton";
  kw::GameObject* go = &button->gameObject();
  // Tinted: the item pictures are names, and a white block would hide the lock drawn over it.
  kw::GameObject* picture = hud::Node(world, go, "Picture", {{-320, 0}, {220, 150}});
  hud::AddImage(picture, Rgba(150, 170, 205), item.sprite)->raycastTarget = false;
  hud::Label(world, go, "Name", item.label, {{-20, 40}, {400, 70}}, 46);
  // The price: a light tag with its coin (or video mark) beside the amount, never over it.
  kw::GameObject* priceTag = hud::Node(world, go, "Price", {{280, -40}, {280, 76}});
  hud::AddImage(priceTag, Rgba(255, 235, 170), "PriceTagPill")->raycastTarget = false;
  hud::AddImage(hud::Node(world, priceTag, "Icon", {{-105, 0}, {56, 56}}), kw::Color::White(),
                item.rewardedAd ? "VideoBadge" : "Coin")
      ->raycastTarget = false;
  auto* priceText = hud::AddText(hud::Node(world, priceTag, "Text", {{30, 0}, {210, 76}}),
                                 item.rewardedAd ? "WATCH AD" : "", 38, kw::Color::Black());
  kw::GameObject* lock = hud::LockMark(world, go, {{-320, -45}, {190, 56}});
  kw::GameObject* select = hud::Node(world, go, "Select", {{280, 40}, {280, 70}});
  hud::AddText(select, "Select", 40);
  kw::GameObject* sparkle = hud::Cover(world, go, "Particles");
  hud::AddImage(sparkle, Rgba(255, 255, 200, 0.3f), "Sparkles")->raycastTarget = false;
  sparkle->SetActive(false);

  auto* item_ = go->AddComponent<CarSelectBttn>();
  item_->buttonType = type;
  item_->purchaseType = item.rewardedAd ? PurchaseType::rewardedAd : PurchaseType::cash;
  item_->buttonIndex = index;
  item_->price = item.price;
  item_->priceObject = priceTag;
  item_->priceText = priceText;
  item_->lockedSprite = lock;
  item_->selectCar = select;
  item_->particles = sparkle;
  if (type == ButtonType::carSelect)
    button->onClick.AddSceneBinding(Call(item_, &CarSelectBttn::ChangeCar, index));
  else
    button->onClick.AddSceneBinding(Call(item_, &CarSelectBttn::ChangeLight, index));
  return item_;
}

void BuildCarOffer(kw::World& world, const SharedHud& shared, UpgradeManager* garage,
                   const HudContent& content) {
  kw::GameObject* offer = hud::Cover(world, shared.root, "CarOffer");
  hud::AddImage(offer, Rgba(0, 0, 0, 0.8f));
  hud::Label(world, offer, "Title", "NEW RIDE UNLOCKED?", {{0, 700}, {960, 120}}, 76,
             Rgba(255, 215, 64));
  for (int i = 0; i < 2; ++i) {
    kw::GameObject* car = hud::Node(world, offer, "Car" + std::to_string(i), {{0, 250}, {800, 500}});
    hud::AddImage(car, kw::Color::White(), content.unlockPanelCars[i]);
    car->SetActive(false);
    garage->unlockPanelCars.emplace_back(car);
  }
  auto* claim = hud::MakeButton(world, offer, "ClaimButton", "WATCH AD: GET IT", {{0, -250}, {640, 160}},
                                Rgba(40, 170, 70), RequestReward(RewardCode::LevelEndCarUnlock));
  auto* no = hud::MakeButton(world, offer, "NoThanksButton", "No thanks", {{0, -450}, {400, 110}},
                             Rgba(90, 90, 110),
                             Call(garage, &UpgradeManager::OnLevelCompleteCarUnlockNoThanksClicked));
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
  garage->_PlayerCars = WorldHudLinks(world).patrolCars;
  if (RaycastMain* radar = RaycastMain::Instance()) {
    garage->_RaycastComponent = radar;
    garage->_RaycastMain = &radar->gameObject();
  }
  garage->buttonSelectedBg = "GarageButtonSelected";
  garage->buttonUnSelectedBG = "GarageButton";
  // The open tab is a blue button with a tick, the other a dark one with a dot.
  garage->selectedBGButton = "TabOnBlueButton";
  garage->unselectedBGButton = "TabOffPanelButton";
  garage->selectedCarIcon = "CarIconOnCheck";
  garage->unselectedCarIcon = "CarIconOffDot";
  garage->selectedSirenIcon = "SirenIconOnCheck";
  garage->unselectedSirenIcon = "SirenIconOffDot";

  kw::GameObject* panel = hud::Cover(world, shared.root, "Garage");
  panel->SetActive(false);  // the buttons mark themselves when the garage opens
  hud::AddImage(panel, Rgba(10, 15, 30, 0.6f));
  hud::Label(world, panel, "Title", "GARAGE", {{0, 820}, {800, 120}}, 84, Rgba(255, 215, 64));
  auto* carsTab = hud::MakeButton(world, panel, "CarsTab", "", {{-230, 660}, {420, 130}},
                                  kw::Color::White(), Call(garage, &UpgradeManager::OnCarSelectionClicked));
  auto* sirensTab = hud::MakeButton(world, panel, "SirensTab", "", {{230, 660}, {420, 130}},
                                    kw::Color::White(),
                                    Call(garage, &UpgradeManager::OnSirenSelectionClicked));
  garage->carSelBttn = carsTab->GetComponent<kw::Image>();
  garage->sirenSelBttn = sirensTab->GetComponent<kw::Image>();
  hud::Label(world, &carsTab->gameObject(), "Label", "CARS", {{30, 0}, {300, 130}}, 52);
  hud::Label(world, &sirensTab->gameObject(), "Label", "SIRENS", {{30, 0}, {300, 130}}, 52);
  garage->carIcon = hud::AddImage(hud::Node(world, &carsTab->gameObject(), "Icon", {{-150, 0}, {56, 56}}),
                                  kw::Color::White());
  garage->sirenIcon = hud::AddImage(
      hud::Node(world, &sirensTab->gameObject(), "Icon", {{-150, 0}, {56, 56}}), kw::Color::White());
  garage->carIcon->raycastTarget = garage->sirenIcon->raycastTarget = false;

  kw::GameObject* cars = hud::Node(world, panel, "Cars", {{0, -60}, {960, 1200}});
  kw::GameObject* sirens = hud::Node(world, panel, "Sirens", {{0, -60}, {960, 1200}});
  const std::size_t carCount = garage->_PlayerCars.size();
  if (carCount != content.cars.size())
    kw::Debug::LogWarning("The garage lists " + std::to_string(content.cars.size()) +
                          " cars for " + std::to_string(carCount) + " patrol cars in the scene");
  for (std::size_t i = 0; i < content.cars.size() && i < carCount; ++i)
    garage->carSelectionButton.emplace_back(ItemButton(world, cars, "Car" + std::to_string(i),
                                                       content.cars[i], ButtonType::carSelect,
                                                       static_cast<int>(i), 480.0f - i * 200.0f));
  for (std::size_t i = 0; i < content.sirens.size(); ++i)
    garage->lightSelectionButton.emplace_back(ItemButton(world, sirens, "Siren" + std::to_string(i),
                                                         content.sirens[i], ButtonType::lightSelect,
                                                         static_cast<int>(i), 480.0f - i * 200.0f));
  garage->carSelectionGO = cars;
  garage->sirenSelectionGO = sirens;

  kw::Ref<kw::GameObject> panelRef(panel);
  hud::MakeButton(world, panel, "CloseButton", "BACK TO PATROL", {{0, -820}, {560, 140}},
                  Rgba(40, 170, 70), [panelRef] {
                    if (panelRef) panelRef->SetActive(false);
                    UIController* hud = UIController::Instance();
                    if (hud && hud->mainmenuPanel) hud->mainmenuPanel->SetActive(true);
                    if (UpgradeManager* g = UpgradeManager::Instance()) g->SetReferences();
                  });
  ui->carSelectionPanel = panel;

  BuildCarOffer(world, shared, garage, content);
  managerObject->SetActive(true);
}
