/*
 * Tracks whether a control is pressed and usable, and picks its tint from that; one enabled group
 * with interactable off, on the object or an ancestor, blocks it.
 */
#include "engine_api/GameObject.h"
#include "engine_api/Transform.h"
#include "engine_api/UI.h"

namespace kw {

void Selectable::Awake() {
  RectTransform::Ensure(gameObject());
  // A graphic assigned beforehand is kept.
  if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

bool Selectable::IsInteractable() const {
  if (!interactable || !isActiveAndEnabled()) return false;
  for (const Transform* t = &transform(); t; t = t->parent())
    if (auto* g = t->gameObject().GetComponent<CanvasGroup>();
        g && g->enabled() && !g->interactable)
      return false;
  return true;
}

Color Selectable::CurrentTint() const {
  if (!IsInteractable()) return disabledColor;
  return pressed_ ? pressedColor : normalColor;
}

void Selectable::OnPointerDown(const PointerEventData& /*e*/) {
  if (IsInteractable()) pressed_ = true;
}

void Selectable::OnPointerUp(const PointerEventData& /*e*/) {
  // Clears without checking IsInteractable, so a control blocked during a press still releases.
  pressed_ = false;
}

void Selectable::OnDisable() {
  pressed_ = false;
}

}  // namespace kw
