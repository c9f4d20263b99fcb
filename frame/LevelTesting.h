#pragma once
// A developer's panel for trying levels out of order: step the stored level index up or down by
// one and reload the scene of the current catalogue entry. Not part of play.
#include "engine_api/Component.h"

class LevelTesting : public kw::Component {
 public:
  LevelTesting();
  void OnNextLevel();      // index + 1
  void OnPreviousLevel();  // index - 1, never below the first entry
  void OnReloadLevel();    // loads the current entry's scene through the level controller
};
