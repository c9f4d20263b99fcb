/*
 * Keeps an on/off state, flipped by clicks while interactable, and enables its graphic to match.
 */
#include "engine_api/UI.h"

namespace kw {

void Toggle::SetIsOn(bool on) {
  Set(on, true);
}
void Toggle::SetIsOnWithoutNotify(bool on) {
  Set(on, false);
}

void Toggle::Set(bool on, bool notify) {
  // Repeating the current state neither touches the graphic nor notifies.
  if (on == isOn_) return;
  isOn_ = on;
  if (auto* g = graphic.Get()) g->SetEnabled(on);
  if (notify) onValueChanged.Invoke(on);
}

void Toggle::OnPointerClick(const PointerEventData& /*e*/) {
  if (IsInteractable()) SetIsOn(!isOn_);
}

}  // namespace kw
