/*
 * Logs the mode's name, launches the shared start screen as a task and reports the start.
 */
#include "frame/HudOnlyLevelStart.h"

#include "engine_api/Debug.h"
#include "frame/LevelStart.h"

void HudOnlyLevelStart::Start() {
  kw::Debug::Log(mode + " level start: no levels of this mode yet; the scene shows the HUD only");
  StartAsync(LevelStart::StartScreen());
  LevelStart::Report();
}
