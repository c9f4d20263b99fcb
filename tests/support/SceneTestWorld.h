#pragma once
// One real game scene in a headless test world, as the mode fixtures open it: every engine layer,
// the values a test stores first, the scene registered at its build index, and the level
// controller routing a catalogue of that scene's levels 0..levels-1 (no loading delay). The world
// runs until `ready` holds, then two more frames so every Start has run.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "engine_api/EngineLayers.h"
#include "engine_api/GameObject.h"
#include "engine_api/PlayerPrefs.h"
#include "engine_api/RefHelpers.h"
#include "engine_api/UI.h"
#include "engine_api/World.h"
#include "frame/GameController.h"
#include "tests/support/TestWorld.h"

namespace kw::test {

struct SceneSetup {
  int buildIndex = 0;
  std::string name;
  std::function<void(World&)> build;
  int levels = 1;
  std::map<std::string, PrefValue> stored;
  std::uint64_t seed = 1;
  std::function<bool()> ready;
};

class SceneTestWorld {
 public:
  explicit SceneTestWorld(SceneSetup s) : tw(TestWorldOptions{.seed = s.seed, .fps = 60.0, .scenes = nullptr, .store = nullptr}) {
    InstallEngineLayers(*tw);
    for (auto& [key, value] : s.stored) tw.store->Set(key, value);
    tw.AddScene(s.buildIndex, s.name, std::move(s.build));
    GameObject* frame = tw->CreateGameObject("GameController");
    auto* controller = frame->AddComponent<GameController>();
    controller->loadingDelayTime = 0;
    for (int i = 0; i < s.levels; ++i) controller->AllLevelsData.push_back(Level{s.buildIndex, i});
    tw.RunUntil(s.ready, 30);
    tw.Frames(2);
  }

  // A press on the object's button, as a tap on it would make.
  static bool Press(const Ref<GameObject>& go) {
    auto* b = go ? go->GetComponent<Button>() : nullptr;
    return b && b->Press();
  }

  TestWorld tw;
};

}  // namespace kw::test
