/*
 * Sends presses and drags through one handler, so whichever comes first opens the trunk.
 */
#include "stop_search/TrunkLidInteraction_SS.h"

void TrunkLidInteraction_SS::OnPointerDown(const kw::PointerEventData&) { Touched(); }
void TrunkLidInteraction_SS::OnDrag(const kw::PointerEventData&) { Touched(); }

void TrunkLidInteraction_SS::Touched() {
  if (once) return;
  if (gated) {
    kw::Outline* outline = outlineGate.Get();
    // A touch refused here leaves `once` unset, so a later one can still count.
    if (!outline || !outline->enabled()) return;
  }
  onTouchedTrunkLid().Invoke();
  once = true;
}
