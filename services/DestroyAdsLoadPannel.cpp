/*
 * Destroys the whole object, not just this component, after the delay.
 */
#include "services/DestroyAdsLoadPannel.h"

#include "engine_api/World.h"

void DestroyAdsLoadPannel::OnEnable() { world().Destroy(&gameObject(), 0.3f); }
