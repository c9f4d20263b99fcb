#pragma once
// Every scene of the shipped catalogue, each built in its own test world and played a while, for
// the tests that check what the scenes put up against the window's tables.
#include <functional>

#include "engine_api/SceneManager.h"
#include "scenes/GameAssets.h"
#include "scenes/GameScenes.h"
#include "tests/support/TestWorld.h"

namespace kw::test {

// Calls `look` `rounds` times per scene, `frames` frames apart.
inline void PlayEveryGameScene(int rounds, int frames,
                               const std::function<void(const SceneDef&, TestWorld&)>& look) {
  const auto scenes = MakeGameScenes(LoadLevelCatalogue(GameAssets::Path("catalogue.json")));
  for (const SceneDef& def : scenes->All()) {
    TestWorldOptions o;
    o.scenes = scenes;
    TestWorld tw(o);
    SceneManager::LoadScene(def.buildIndex);
    for (int i = 0; i < rounds; ++i) {
      tw.Frames(frames);
      look(def, tw);
    }
  }
}

}  // namespace kw::test
