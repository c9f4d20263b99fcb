#pragma once
// The story scene's level start: switches on the mission the current catalogue entry names,
// opens the level (the loading panel right after launch, else the start fade, which also cuts
// the mission's wait before tap-to-play to a second), reports the level start and shows the
// banner.
//
// A catalogue entry that names no mission of `allLevels` starts nothing and says so in the log;
// the catalogue check refuses such an entry when the game loads.
#include <vector>

#include "engine_api/Component.h"
#include "engine_api/Coroutine.h"
#include "engine_api/GameObject.h"
#include "engine_api/Object.h"

class LevelControllerStory : public kw::Component {
 public:
  // The missions' root objects, by LevelNo.
  std::vector<kw::Ref<kw::GameObject>> allLevels;

  // Milliseconds the start fade holds on a level after the first since launch (the first opens
  // behind the loading panel, as in every mode: frame/LevelStart.h).
  static constexpr int kStartFadeMs = 1000;

  void Start() override;

 private:
  kw::Task OpeningSequence();
};
