#pragma once
// Small headless fixtures for the patrol rules: a test world with the engine layers, a level
// root (level script, lane manager, spawn point), bare cars with their driving component, and
// a patrol car with its controls.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine_api/EngineLayers.h"
#include "engine_api/Physics.h"
#include "engine_api/Transform.h"
#include "engine_api/World.h"
#include "patrol/AIController.h"
#include "patrol/LaneManager.h"
#include "patrol/LevelScript.h"
#include "patrol/PlayerMovement.h"
#include "patrol/TrafficAIManager.h"
#include "tests/support/TestWorld.h"

class PatrolFixture : public ::testing::Test {
 protected:
  PatrolFixture() : tw(kw::test::TestWorldOptions{}) {
    kw::InstallEngineLayers(*tw);
    level = tw->CreateGameObject("Level");
    lanes = level->AddComponent<LaneManager>();
    lanes->_TotalLanes = TotalLanes::Lane_3;
    spawn = tw->CreateGameObject("PlayerSpawnPos", &level->transform());
    spawn->transform().SetPosition(kw::Vec3(-8, 0, 0));
    script = level->AddComponent<LevelScript>();
    script->_LaneManager = lanes;
    script->_PlayerSpawnPos = spawn;
  }

  // A car with a solid box, a kinematic body and its driving component, at rest.
  AIController& Car(const std::string& name, CarType type, const kw::Vec3& at,
                    AIController::LaneType lane = AIController::LaneType::right) {
    kw::GameObject* go = tw->CreateGameObject(name);
    go->tag = type == CarType::TrafficCar ? "TrafficCar" : "Player";
    go->transform().SetPosition(at);
    auto* box = go->AddComponent<kw::BoxCollider>();
    box->center = kw::Vec3(0, 0.75f, 0);
    box->size = kw::Vec3(2, 1.5f, 4.4f);
    go->AddComponent<kw::Rigidbody>();
    auto* ai = go->AddComponent<AIController>();
    ai->_carType = type;
    ai->_laneManager = lanes;
    ai->_laneType = lane;
    ai->_TargetFollowDistance = 10.0f;
    ai->IsActive = false;
    return *ai;
  }

  // The patrol car, with its controls, in the right lane at the spawn point.
  AIController& PatrolCar() {
    AIController& ai = Car("PatrolCar", CarType::PoliceCar, kw::Vec3(-8, 0, 0));
    movement = ai.gameObject().AddComponent<PlayerMovement>();
    script->_Player = &ai.gameObject();
    return ai;
  }

  kw::test::TestWorld tw;
  kw::GameObject* level = nullptr;
  LaneManager* lanes = nullptr;
  kw::GameObject* spawn = nullptr;
  LevelScript* script = nullptr;
  PlayerMovement* movement = nullptr;
};
