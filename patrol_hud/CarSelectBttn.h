#pragma once
// One button of the garage: a patrol car or a siren light, bought with cash or unlocked by a
// rewarded ad, and marked "Selected" when it is the one in use.
#include <string>

#include "engine_api/Component.h"
#include "engine_api/GameObject.h"
#include "engine_api/Object.h"
#include "engine_api/UI.h"

enum class ButtonType { carSelect = 0, lightSelect = 1 };
enum class PurchaseType { cash = 0, rewardedAd = 1 };

class CarSelectBttn : public kw::Component {
 public:
  ButtonType buttonType = ButtonType::carSelect;
  PurchaseType purchaseType = PurchaseType::cash;
  int buttonIndex = 0;
  int price = 0;
  kw::Ref<kw::GameObject> priceObject;
  kw::Ref<kw::Text> priceText;
  kw::Ref<kw::GameObject> lockedSprite;
  kw::Ref<kw::GameObject> selectCar;  // its text reads "Select" or "Selected"
  kw::Ref<kw::GameObject> particles;  // optional, shown when the item is taken

  void OnEnable() override;

  // Click handlers of the patrol garage, bound with the item's index.
  void ChangeCar(int carNum);
  void ChangeLight(int lightNum);
  // Click handlers of the speed-scan garage.
  void ChangeCarSpeedMode(int carNum);
  void ChangeLightSpeedMode(int lightNum);

  void CheckButtonSprites();
  void OnStartUI();

  // The ownership key of this button's item ("Car3", "Light1").
  std::string OwnershipKey() const;
  // Marks this button's item as the chosen one (text and background).
  void MarkSelected(bool selected);
};
