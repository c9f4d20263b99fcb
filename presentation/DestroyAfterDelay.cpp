/*
 * Leaves the countdown to the world's delayed Destroy, so no timer is kept here.
 */
#include "presentation/DestroyAfterDelay.h"

#include "engine_api/World.h"

void DestroyAfterDelay::OnEnable() { world().Destroy(&gameObject(), delayTime); }
