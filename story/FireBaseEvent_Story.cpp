/*
 * Reports the fail on every enable, if the analytics service exists.
 */
#include "story/FireBaseEvent_Story.h"

#include "services/firebasecall.h"

void FireBaseEvent_Story::OnEnable() {
  if (auto* f = firebasecall::Instance()) f->Event(kEventName);
}
