/*
 * Lays out a garage's item buttons and its two tabs with the hud helpers. GarageItemButton builds
 * the button and its child graphics, hands them to a CarSelectBttn on the same object, and lets
 * the caller wire the click last. BuildGarageTabs returns the four tab images, which
 * SetGarageLooks then passes to a garage along with the sprite names for their states.
 */
#include "scenes/hud/GarageWidgets.h"

#include "scenes/hud/HudWidgets.h"

using hud::Place;
using hud::Rgba;

CarSelectBttn* GarageItemButton(kw::World& world, kw::GameObject* parent, const std::string& name,
                                const GarageItemContent& item, ButtonType type, int index, float y,
                                const std::function<void(kw::Button&, CarSelectBttn&)>& bind) {
  // The empty label keeps MakeButton from adding its own centred caption, since the name gets a
  // place of its own below. No click handler goes in here, because the handler needs the
  // CarSelectBttn that is created further down.
  auto* button = hud::MakeButton(world, parent, name, "", {{0, y}, {900, 180}}, Rgba(40, 55, 90));
  // Replaces the sprite MakeButton set with the name SetGarageLooks uses for an unselected item.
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
  // A cash item starts with a blank tag; its amount is only carried in item_->price.
  auto* priceText = hud::AddText(hud::Node(world, priceTag, "Text", {{30, 0}, {210, 76}}),
                                 item.rewardedAd ? "WATCH AD" : "", 38, kw::Color::Black());
  // Under the name, clear of the picture and of the price tag.
  kw::GameObject* lock = hud::LockMark(world, go, {{-60, -40}, {190, 56}});
  kw::GameObject* select = hud::Node(world, go, "Select", {{280, 40}, {280, 70}});
  hud::AddText(select, "Select", 40);
  // Round the picture of the chosen item, not over its name.
  kw::GameObject* sparkle = hud::Node(world, go, "Particles", {{-320, 0}, {220, 150}});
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
  // Comes last so that the caller's handler is given an item whose fields are all set. An empty
  // bind would throw here.
  bind(*button, *item_);
  return item_;
}

GarageTabs BuildGarageTabs(kw::World& world, kw::GameObject* panel, std::function<void()> onCars,
                           std::function<void()> onSirens) {
  GarageTabs tabs;
  auto* carsTab = hud::MakeButton(world, panel, "CarsTab", "", {{-230, 660}, {420, 130}}, kw::Color::White(),
                                  std::move(onCars));
  auto* sirensTab = hud::MakeButton(world, panel, "SirensTab", "", {{230, 660}, {420, 130}}, kw::Color::White(),
                                    std::move(onSirens));
  tabs.carTab = carsTab->GetComponent<kw::Image>();
  tabs.sirenTab = sirensTab->GetComponent<kw::Image>();
  hud::Label(world, &carsTab->gameObject(), "Label", "CARS", {{30, 0}, {300, 130}}, 52);
  hud::Label(world, &sirensTab->gameObject(), "Label", "SIRENS", {{30, 0}, {300, 130}}, 52);
  // The icons get no sprite name here. Each spans -178 to -122 across its tab, just left of the
  // label's box, which starts at -120.
  tabs.carIcon = hud::AddImage(hud::Node(world, &carsTab->gameObject(), "Icon", {{-150, 0}, {56, 56}}),
                               kw::Color::White());
  tabs.sirenIcon = hud::AddImage(hud::Node(world, &sirensTab->gameObject(), "Icon", {{-150, 0}, {56, 56}}),
                                 kw::Color::White());
  tabs.carIcon->raycastTarget = tabs.sirenIcon->raycastTarget = false;
  return tabs;
}
