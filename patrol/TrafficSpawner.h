#pragma once
// The level's traffic: a fixed pool of cars built once and recycled, placed far ahead of the
// patrol car in a rotating lane while fewer than `_MaxAmountOfCars` are on the road.
#include <vector>

#include "engine_api/Component.h"
#include "engine_api/Coroutine.h"
#include "engine_api/GameObject.h"
#include "engine_api/Object.h"
#include "engine_api/Prefab.h"
#include "frame/SceneSingleton.h"
#include "patrol/LaneManager.h"

class AIController;
class TrafficAIManager;

class TrafficSpawner : public SceneSingleton<TrafficSpawner> {
 public:
  enum class SpawnLaneType { right = 0, left = 1, mid = 2 };

  kw::Ref<kw::GameObject> _Player;
  kw::Ref<LaneManager> _laneManager;
  int _MaxAmountOfCars = 5;
  int _SpawnedAmount = 0;
  int _CarPerPrefab = 2;
  std::vector<kw::Prefab> _CarPrefabs;
  float _SpawnedDistance = 120.0f;
  float _LaneWidth = 4.5f;
  std::vector<kw::Ref<kw::GameObject>> carPool;
  std::vector<kw::Ref<AIController>> _carsAIRef;
  std::vector<kw::Ref<TrafficAIManager>> _carsManagerRef;
  float SpawnInterval = 2.0f;
  int laneNumber = 0;
  SpawnLaneType _laneType = SpawnLaneType::right;

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  void GameStart();
  void SetSpeedSame();
  void SetSpeedBack();
  void disableAllCars();
  void EnableCars();
  void DisableCar(kw::GameObject* car);
  void setRef(kw::GameObject* player);

  // Builds the pool; runs once at scene start.
  void BuildPool();
  void StartSpawnLoop();
  void StopSpawnLoop();

 private:
  kw::Coroutine SpawnLoop();
  kw::CoroutineHandle spawnLoop_;
};
