/*
 * Pointer-up and disabling share one release path, guarded by held_, so a press reports its
 * release once even when both happen.
 */
#include "patrol_hud/PressAndHoldButton.h"

void PressAndHoldButton::OnPointerDown(const kw::PointerEventData&) {
  if (auto* button = GetComponent<kw::Selectable>(); button && !button->IsInteractable()) return;
  held_ = true;
  onPress.Invoke();
}

void PressAndHoldButton::OnPointerUp(const kw::PointerEventData&) { Release(); }

void PressAndHoldButton::OnDisable() { Release(); }

void PressAndHoldButton::Release() {
  if (!held_) return;
  held_ = false;
  onRelease.Invoke();
}
