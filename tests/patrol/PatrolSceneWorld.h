#pragma once
// The real highway patrol scene (world and HUD) in a headless test world, loaded as build index
// 1 with the in-memory store, plus helpers to play it the way the flow expects.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine_api/PlayerPrefs.h"
#include "engine_api/SceneManager.h"
#include "engine_api/Transform.h"
#include "engine_api/World.h"
#include "patrol/AIController.h"
#include "patrol/CarIdentity.h"
#include "patrol/LevelScript.h"
#include "patrol/PlayerMovement.h"
#include "patrol/RaycastMain.h"
#include "patrol/ScanManager.h"
#include "patrol/TrafficAIManager.h"
#include "patrol/TrafficSpawner.h"
#include "engine_api/UI.h"
#include "patrol_hud/UIController.h"
#include "patrol_hud/UIManager.h"
#include "scenes/SceneBuilders.h"
#include "tests/support/SceneTestWorld.h"

class PatrolSceneWorld : public kw::test::SceneTestWorld {
 public:
  // The catalogue routes every patrol level content in order.
  explicit PatrolSceneWorld(std::map<std::string, kw::PrefValue> stored = {}, std::uint64_t seed = 3)
      : SceneTestWorld({.buildIndex = 1,
                        .name = "GamePlay",
                        .build = [](kw::World& w) { BuildPatrolScene(w); },
                        .levels = 8,
                        .stored = std::move(stored),
                        .seed = seed,
                        .ready = [] { return LevelScript::Instance() != nullptr; }}) {}

  // Presses the main menu's Play button.
  void Play() {
    auto* hud = UIController::Instance();
    ASSERT_TRUE(hud && hud->playButton);
    ASSERT_TRUE(hud->playButton->GetComponent<kw::Button>()->Press());
    tw.Frames(1);
  }

  // The first pooled car on the road that the patrol car has not passed yet.
  TrafficAIManager* CarAhead() {
    auto* spawner = TrafficSpawner::Instance();
    auto* movement = PlayerMovement::Active();
    if (!spawner || !movement) return nullptr;
    const float z = movement->transform().position().z;
    for (auto& car : spawner->_carsManagerRef)
      if (car && car->gameObject().activeInHierarchy() && car->transform().position().z > z + 30.0f) return car.Get();
    return nullptr;
  }

  // Locks the radar onto a car as a held finger on it would.
  void Lock(TrafficAIManager& car) {
    auto* radar = RaycastMain::Instance();
    radar->gotTarget = true;
    radar->_Target = &car.gameObject();
    radar->CaughtTrafficCar(car.gameObject());
  }

  // Plays up to the scan panel: waits for a car ahead, locks it and lets the scan run.
  TrafficAIManager* ScanACar() {
    TrafficAIManager* car = nullptr;
    if (!tw.RunUntil([&] { return (car = CarAhead()) != nullptr; }, 1500)) return nullptr;
    Lock(*car);
    tw.RunSeconds(1.9);
    return car;
  }
};
