/*
 * Turns the memory size into a level and two flags once, in Start, and leaves the flags in the
 * world's statics for other components.
 */
#include "presentation/QualityCheck.h"

#include "engine_api/Render.h"
#include "engine_api/services/DeviceServices.h"
#include "engine_api/services/Services.h"

QualityCheck::Choice QualityCheck::Decide(int ramMb) const {
  // Both limits are exclusive: with the defaults, 4096 MB gives level 1 with fog, and 2048 MB
  // gives level 0.
  if (ramMb > _HighRam) return {2, true, true};
  if (ramMb > _LowRam) return {1, false, true};
  return {0, false, false};
}

void QualityCheck::Start() {
  const auto& device = world().services().device;
  _Ram = device ? device->systemMemorySizeMb() : 0;
  const Choice c = Decide(_Ram);
  kw::QualitySettings::SetQualityLevel(c.level);
  postEffectActive() = c.postEffect;
  useFog() = c.fog;
  if (!c.fog) kw::RenderSettings::Get().fog = false;
}
