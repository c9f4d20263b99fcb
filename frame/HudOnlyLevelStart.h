#pragma once
// The level start of a mode scene whose levels are not built yet: the start screen and the start
// report as every mode has them, and nothing else, so the scene shows the shared HUD and the
// level can be skipped. The mode's own controller takes its place once the mode's levels exist.
#include <string>

#include "engine_api/Component.h"

class HudOnlyLevelStart : public kw::Component {
 public:
  std::string mode;  // names the mode in the log line

  void Start() override;
};
