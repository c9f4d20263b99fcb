/*
 * Sends pointer clicks and direct Press calls through the same interactability check.
 */
#include "engine_api/UI.h"

namespace kw {

void Button::OnPointerClick(const PointerEventData& /*e*/) {
  Press();
}

bool Button::Press() {
  if (!IsInteractable()) return false;
  onClick.InvokeAs(name(), "onClick");
  return true;
}

}  // namespace kw
