/*
 * Builds the scene registry, pairing each index and name with the function that fills the world.
 */
#include "scenes/GameScenes.h"

#include "engine_api/World.h"
#include "scenes/SceneBuilders.h"

std::shared_ptr<kw::SceneRegistry> MakeGameScenes(LevelCatalogue catalogue) {
  auto scenes = std::make_shared<kw::SceneRegistry>();
  // The closure takes over the catalogue, so it is at hand whenever the start scene is built; the
  // other builders need only the world.
  scenes->Add({0, "Start", [catalogue = std::move(catalogue)](kw::World& w) {
                 BuildStartScene(w, catalogue);
               }});
  scenes->Add({1, "GamePlay", BuildPatrolScene});
  scenes->Add({2, "Story", BuildStoryScene});
  scenes->Add({3, "KerbwatchSS", BuildStopSearchScene});
  scenes->Add({4, "SpeedScan", BuildSpeedScanScene});
  return scenes;
}
