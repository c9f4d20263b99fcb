#include "patrol_hud/CarSelectBttn.h"

#include "engine_api/PlayerPrefs.h"
#include "frame/PrefsManager.h"
#include "frame/StaticVariables.h"
#include "patrol_hud/UpgradeManager.h"
#include "services/IapPanel.h"

namespace {
const std::vector<kw::Ref<CarSelectBttn>>* ButtonsOfKind(ButtonType type) {
  UpgradeManager* garage = UpgradeManager::Instance();
  if (!garage) return nullptr;
  return type == ButtonType::carSelect ? &garage->carSelectionButton
                                       : &garage->lightSelectionButton;
}
}  // namespace

std::string CarSelectBttn::OwnershipKey() const {
  return PrefsManager::IndexedKey(buttonType == ButtonType::carSelect ? "Car" : "Light",
                                  buttonIndex);
}

void CarSelectBttn::OnEnable() {
  if (purchaseType == PurchaseType::cash && priceText) priceText->text = std::to_string(price);
  CheckButtonSprites();
  OnStartUI();
}

void CarSelectBttn::ChangeCar(int carNum) {
  if (kw::PlayerPrefs::GetInt(PrefsManager::IndexedKey("Car", carNum)) != 1) {
    UpgradeManager::pressedCarBttnIndex() = buttonIndex;
    UpgradeManager::price() = price;
    if (purchaseType == PurchaseType::rewardedAd) {
      if (IapPanel* panel = IapPanel::Instance()) panel->ShowRewardedAd(RewardCode::CarUnlock);
      return;
    }
  }
  if (UpgradeManager* garage = UpgradeManager::Instance()) garage->ChangeCar(carNum);
}

void CarSelectBttn::ChangeLight(int lightNum) {
  if (kw::PlayerPrefs::GetInt(PrefsManager::IndexedKey("Light", lightNum)) != 1) {
    UpgradeManager::pressedLightBttnIndex() = buttonIndex;
    UpgradeManager::price() = price;
    if (purchaseType == PurchaseType::rewardedAd) {
      if (IapPanel* panel = IapPanel::Instance()) panel->ShowRewardedAd(RewardCode::SirenLight);
      return;
    }
  }
  if (UpgradeManager* garage = UpgradeManager::Instance()) garage->ChangeLight(lightNum);
}

void CarSelectBttn::MarkSelected(bool selected) {
  if (selectCar)
    if (auto* text = selectCar->GetComponentInChildren<kw::Text>(true))
      text->text = selected ? "Selected" : "Select";
  UpgradeManager* garage = UpgradeManager::Instance();
  if (auto* bg = GetComponent<kw::Image>(); bg && garage)
    bg->sprite = selected ? garage->buttonSelectedBg : garage->buttonUnSelectedBG;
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
  if (selected >= 0 && selected < static_cast<int>(all->size()) && (*all)[selected])
    (*all)[selected]->MarkSelected(true);
}
