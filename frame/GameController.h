#pragma once
// The level controller: owns the level catalogue, lives from the start scene for the whole run,
// and turns the persisted level index into the load of the scene that plays it. It is the only
// place that loads a gameplay scene by level, and holds the one rule by which a finished or
// skipped level advances the index.
#include <vector>

#include "engine_api/Coroutine.h"
#include "frame/Level.h"
#include "frame/PersistentSingleton.h"

class GameController : public PersistentSingleton<GameController> {
 public:
  // Milliseconds the loading panel stays up at most on the first load after launch: it comes
  // down as soon as the services the first level relies on have settled (frame/FirstLoadGate.h).
  int loadingDelayTime = 3000;
  // The catalogue in play order.
  std::vector<Level> AllLevelsData;

  void Start() override;

  // The catalogue entry at `num`; throws std::out_of_range (naming the index) outside it.
  Level GetLevelInfo(int num) const;

  // Starts loading the scene of the current entry: behind the loading panel and the app-open
  // offer on the first load after launch, behind the level-end fade otherwise. An index outside
  // the catalogue is reset to 0 first.
  void LoadLevel();

  // The advance applied when a level is completed or skipped: the index moves to the next entry,
  // wrapping from the last to the first, and the shown level number always grows by one.
  void AdvanceLevel();

 private:
  kw::Task LoadLevelSequence();
};
