/*
 * Sets the global time scale on enable and returns it to 1 on disable, whatever it was before.
 */
#include "presentation/SlowTime.h"

#include "engine_api/Time.h"

void SlowTime::OnEnable() { kw::Time::SetTimeScale(time); }
void SlowTime::OnDisable() { kw::Time::SetTimeScale(1.0f); }
