/*
 * Reports a press on a licence item through the event that fits the object's name, so one
 * component type serves all four items. `once` shuts the item between a press and the pointer
 * leaving it, while `onceSSID` and `onceSSPic` shut their item for the component's life.
 */
#include "stop_search/LicenseInteraction.h"

#include "engine_api/Debug.h"
#include "engine_api/GameObject.h"
#include "engine_api/UI.h"
#include "presentation/SoundManager.h"

namespace {
void TapSound() {
  if (auto* sound = SoundManager::Instance()) sound->PlayEffectSound(sound->kwSSTapSound);
}
}  // namespace

bool LicenseInteraction::ReceivesPointerEvents() const {
  const auto* area = gameObject().GetComponent<kw::Image>();
  return !area || (area->enabled() && area->raycastTarget);
}

void LicenseInteraction::OnPointerDown(const kw::PointerEventData&) {
  kw::Debug::Log("Here up");
  if (once) return;
  kw::Debug::Log("Here down");
  const std::string& item = gameObject().name;
  if (item == "Name-txt") {
    onTouchedName().Invoke();
    kw::Debug::Log("Name touched");
    TapSound();
  } else if (item == "ExpiryDate-txt") {
    onTouchedExpDate().Invoke();
    kw::Debug::Log("Exp date touched");
    TapSound();
  } else if (item == "ID-txt" && !onceSSID) {
    onTouchedID().Invoke();
    kw::Debug::Log("ID touched");
    onceSSID = true;
    TapSound();
  } else if (item == "CharacterImage-Parent" && !onceSSPic) {
    onTouchedCharacterImage().Invoke();
    kw::Debug::Log("Char Pic touched");
    onceSSPic = true;
    TapSound();
  }
  // Set whichever branch ran, or none: a second press on the ID after leaving it raises no event
  // and plays no sound, yet still has to be followed by an exit before the next press is looked
  // at.
  once = true;
}

void LicenseInteraction::OnPointerExit(const kw::PointerEventData&) { once = false; }
