/*
 * Moves its object along z at half of Carspeed per second while isEnable holds: 30 gives 15 units.
 */
#include "speed_scan/PoliceBackup_CS.h"

#include "engine_api/Time.h"
#include "engine_api/Transform.h"

void PoliceBackup_CS::Update() {
  if (isEnable) transform().Translate(kw::Vec3(0, 0, Carspeed * 0.5f * kw::Time::deltaTime()));
}
