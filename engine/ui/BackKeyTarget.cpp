/*
 * Picks the interactable button with the highest priority among enabled targets.
 */
#include "engine_api/BackKey.h"

#include "engine_api/UI.h"
#include "engine_api/World.h"

namespace kw {

Button* BackKeyTarget::Current(World& world, int* priority) {
  Button* best = nullptr;
  int bestPriority = 0;
  for (BackKeyTarget* target : world.FindObjectsOfType<BackKeyTarget>()) {
    if (!target->enabled()) continue;
    Button* b = target->GetComponent<Button>();
    if (!b || !b->IsInteractable()) continue;
    // The first candidate is taken even with a negative priority; on a tie the earlier one found
    // stays.
    if (!best || target->priority > bestPriority) {
      best = b;
      bestPriority = target->priority;
    }
  }
  if (priority) *priority = bestPriority;
  return best;
}

}  // namespace kw
