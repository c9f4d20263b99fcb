#pragma once
// The first patrol level's lesson (scan, pull over, arrest). This first form holds the run-wide
// flag that the start scene clears and that traffic cars read while the lesson runs.
#include "engine_api/World.h"
#include "frame/SceneSingleton.h"

class MainGameTutorialController : public SceneSingleton<MainGameTutorialController> {
 public:
  // True while the lesson runs; one flag per run of the game.
  static bool& isMainGameTutorialLevel() {
    return kw::World::Current().Statics<TutorialFlag>().value;
  }

 private:
  struct TutorialFlag {
    bool value = false;
  };
};
