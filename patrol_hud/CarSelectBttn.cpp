/*
 * Runs one garage button in either of two garages, taking the button lists and backgrounds from
 * whichever garage manager is present. A click goes through PrepareSwitch, which either lets the
 * garage make the switch or asks for a rewarded ad and stops there. When a button is enabled it
 * refreshes its own lock state first and then marks the whole row from the stored choice; that
 * order matters, because the refresh marks its own button.
 */
#include "patrol_hud/CarSelectBttn.h"

#include "engine_api/PlayerPrefs.h"
#include "frame/PrefsManager.h"
#include "frame/StaticVariables.h"
#include "patrol_hud/UpgradeManager.h"
#include "services/IapPanel.h"
#include "speed_scan/UpgradeManager_Cs.h"

#include <utility>

namespace {
// The garage of this scene: the patrol garage where there is one, else the speed-scan garage.
template <class Use>
auto WithGarage(Use use) {
  if (UpgradeManager* garage = UpgradeManager::Instance()) return use(*garage);
  if (UpgradeManager_Cs* garage = UpgradeManager_Cs::Instance()) return use(*garage);
  // With neither garage present the result is value-initialised: a null list for ButtonsOfKind, 0
  // for MarkSelected.
  return decltype(use(std::declval<UpgradeManager&>())){};
}

const std::vector<kw::Ref<CarSelectBttn>>* ButtonsOfKind(ButtonType type) {
  return WithGarage([type](auto& garage) -> const std::vector<kw::Ref<CarSelectBttn>>* {
    return type == ButtonType::carSelect ? &garage.carSelectionButton : &garage.lightSelectionButton;
  });
}

// The shared steps of every click handler: a locked item writes the button's index and price into
// the garage's statics and, when it is a rewarded item, asks for the ad instead of switching.
// True when the switch should run now.
bool PrepareSwitch(const CarSelectBttn& button, const std::string& key, int& pressedIndex, int& price,
                   RewardCode rewardCode) {
  // An owned item returns before the statics are touched, so they keep the last locked press. A
  // locked cash item fills them and still returns true, so the garage's change call runs; a locked
  // ad item stops here.
  if (kw::PlayerPrefs::GetInt(key) == 1) return true;
  pressedIndex = button.buttonIndex;
  price = button.price;
  if (button.purchaseType != PurchaseType::rewardedAd) return true;
  if (IapPanel* panel = IapPanel::Instance()) panel->ShowRewardedAd(rewardCode);
  return false;
}
}  // namespace

std::string CarSelectBttn::OwnershipKey() const {
  return PrefsManager::IndexedKey(buttonType == ButtonType::carSelect ? "Car" : "Light",
                                  buttonIndex);
}

void CarSelectBttn::OnEnable() {
  if (purchaseType == PurchaseType::cash && priceText) priceText->text = std::to_string(price);
  CheckButtonSprites();
  // Comes after CheckButtonSprites, which marks an owned button as selected even when it is not
  // the chosen one. With cars 0 and 2 owned and 0 stored, enabling button 2 marks 2 first; this
  // call then clears the row and marks 0.
  OnStartUI();
}

void CarSelectBttn::ChangeCar(int carNum) {
  if (!PrepareSwitch(*this, PrefsManager::IndexedKey("Car", carNum), UpgradeManager::pressedCarBttnIndex(),
                     UpgradeManager::price(), RewardCode::CarUnlock))
    return;
  if (UpgradeManager* garage = UpgradeManager::Instance()) garage->ChangeCar(carNum);
}

void CarSelectBttn::ChangeLight(int lightNum) {
  if (!PrepareSwitch(*this, PrefsManager::IndexedKey("Light", lightNum), UpgradeManager::pressedLightBttnIndex(),
                     UpgradeManager::price(), RewardCode::SirenLight))
    return;
  if (UpgradeManager* garage = UpgradeManager::Instance()) garage->ChangeLight(lightNum);
}

void CarSelectBttn::ChangeCarSpeedMode(int carNum) {
  if (!PrepareSwitch(*this, PrefsManager::IndexedKey("Car", carNum), UpgradeManager_Cs::pressedCarBttnIndex(),
                     UpgradeManager_Cs::price(), RewardCode::SpeedScanCarUnlock))
    return;
  if (UpgradeManager_Cs* garage = UpgradeManager_Cs::Instance()) garage->ChangeCar(carNum);
}

void CarSelectBttn::ChangeLightSpeedMode(int lightNum) {
  if (!PrepareSwitch(*this, PrefsManager::IndexedKey("Light", lightNum),
                     UpgradeManager_Cs::pressedLightBttnIndex(), UpgradeManager_Cs::price(),
                     RewardCode::SpeedScanSirenLight))
    return;
  if (UpgradeManager_Cs* garage = UpgradeManager_Cs::Instance()) garage->ChangeLight(lightNum);
}

void CarSelectBttn::MarkSelected(bool selected) {
  if (selectCar)
    if (auto* text = selectCar->GetComponentInChildren<kw::Text>(true))
      text->text = selected ? "Selected" : "Select";
  if (auto* bg = GetComponent<kw::Image>())
    WithGarage([&](auto& garage) {
      bg->sprite = selected ? garage.buttonSelectedBg : garage.buttonUnSelectedBG;
      // WithGarage needs a result type it can value-initialise, so the lambda returns an unused 0.
      return 0;
    });
}

void CarSelectBttn::CheckButtonSprites() {
  if (kw::PlayerPrefs::GetInt(OwnershipKey()) == 0) {
    if (priceObject) priceObject->SetActive(true);
    if (lockedSprite) lockedSprite->SetActive(true);
    if (selectCar) selectCar->SetActive(false);
    return;
  }
  if (priceObject) priceObject->SetActive(false);
  if (lockedSprite) lockedSprite->SetActive(false);
  if (selectCar) selectCar->SetActive(true);
  // Clears the row first so that just this button ends up marked. The stored choice is not read
  // here, which lets GarageRules call this before it saves the new index.
  if (const auto* all = ButtonsOfKind(buttonType))
    for (const auto& b : *all)
      if (b) b->MarkSelected(false);
  MarkSelected(true);
}

void CarSelectBttn::OnStartUI() {
  const auto* all = ButtonsOfKind(buttonType);
  if (!all) return;
  for (const auto& b : *all)
    if (b) b->MarkSelected(false);
  const int selected = kw::PlayerPrefs::GetInt(buttonType == ButtonType::carSelect
                                                   ? StaticVariables::playerIndex
                                                   : StaticVariables::playerSirenIndex);
  // The stored number is used as a position in the list, so the list order has to match the item
  // indexes. A number outside it, such as 7 in a list of 6, leaves no button marked.
  if (selected >= 0 && selected < static_cast<int>(all->size()) && (*all)[selected])
    (*all)[selected]->MarkSelected(true);
}
