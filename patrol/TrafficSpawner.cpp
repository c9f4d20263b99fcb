/*
 * Keeps traffic on the road by reusing inactive cars from a pool. Start builds the pool, then
 * SpawnLoop switches on one car at a time while _SpawnedAmount is below the cap, and DisableCar
 * switches a car off and frees its slot. The three vectors filled by BuildPool run in parallel, so
 * one index means the same car in each. The speed and activity methods work on the whole pool,
 * including cars that are off.
 */
#include "patrol/TrafficSpawner.h"

#include "engine_api/Random.h"
#include "engine_api/Transform.h"
#include "engine_api/World.h"
#include "patrol/AIController.h"
#include "patrol/LevelScript.h"
#include "patrol/ScanManager.h"
#include "patrol/TrafficAIManager.h"
#include "patrol_hud/UIManager.h"

void TrafficSpawner::OnEnable() { Listen(UIManager::GameStart(), [this] { GameStart(); }); }

void TrafficSpawner::OnDisable() {
  StopSpawnLoop();
}

void TrafficSpawner::Start() {
  BuildPool();
  auto* level = LevelScript::Instance();
  if (level) _laneManager = level->_LaneManager;
  // On a patrol level traffic flows behind the main menu; a chase level waits for Play.
  if (!level || !level->_isCarChaseLevel) StartSpawnLoop();
}

void TrafficSpawner::BuildPool() {
  for (const auto& prefab : _CarPrefabs) {
    for (int i = 0; i < _CarPerPrefab; ++i) {
      kw::GameObject* car = world().Instantiate(prefab, kw::Vec3(0), kw::Quat(1, 0, 0, 0));
      car->SetActive(false);
      carPool.emplace_back(car);
      _carsAIRef.emplace_back(car->GetComponent<AIController>());
      _carsManagerRef.emplace_back(car->GetComponent<TrafficAIManager>());
    }
  }
}

void TrafficSpawner::GameStart() {
  // Patrol levels are skipped because Start has already begun their loop.
  if (auto* level = LevelScript::Instance(); level && level->_isCarChaseLevel) StartSpawnLoop();
}

void TrafficSpawner::StartSpawnLoop() {
  // A restart first ends the running loop, so two never spawn side by side.
  StopSpawnLoop();
  spawnLoop_ = StartCoroutine("SpawnLoop", SpawnLoop());
}

void TrafficSpawner::StopSpawnLoop() {
  if (spawnLoop_) StopCoroutine(spawnLoop_);
  spawnLoop_ = {};
}

kw::Coroutine TrafficSpawner::SpawnLoop() {
  for (;;) {
    if (_SpawnedAmount < _MaxAmountOfCars) {
      kw::GameObject* free = nullptr;
      for (auto& car : carPool) {
        if (car && !car->activeSelf()) {
          free = car.Get();
          break;
        }
      }
      // The lane rotates on every attempt, also when the pool has no free car.
      _laneType = static_cast<SpawnLaneType>(laneNumber);
      laneNumber = (laneNumber + 1) % 3;
      if (free && _Player) {
        float x = 0.0f;
        if (_laneType == SpawnLaneType::right) x = _LaneWidth;
        else if (_laneType == SpawnLaneType::left) x = -_LaneWidth;
        // Shifts all lanes so that mid lies at x -12.5; with a width of 4.5, right is at -8 and
        // left at -17.
        x -= 12.5f;
        auto& p = _Player->transform();
        const float distance = _SpawnedDistance;
        free->transform().SetPosition(
            kw::Vec3(x, p.localPosition().y, p.localPosition().z + p.forward().z * distance));
        // Just the first car uses the starting distance, 120 by default; later ones appear 150
        // ahead.
        _SpawnedDistance = 150.0f;
        free->SetActive(true);
        co_await kw::WaitForSeconds{1.0f};
        ++_SpawnedAmount;
      }
    }
    co_await kw::WaitForSeconds{SpawnInterval};
  }
}

void TrafficSpawner::SetSpeedSame() {
  auto* scan = ScanManager::Instance();
  if (!scan || !scan->_AIPlayerController) return;
  const float speed = scan->_AIPlayerController->Carspeed;
  for (auto& ai : _carsAIRef)
    if (ai) ai->Carspeed = speed;
}

void TrafficSpawner::SetSpeedBack() {
  for (auto& ai : _carsAIRef)
    if (ai) ai->Carspeed = static_cast<float>(kw::Random::Range(15, 20));
}

void TrafficSpawner::disableAllCars() {
  // Cars already out stay enabled and counted; their AI is switched off and no new ones come.
  StopSpawnLoop();
  for (auto& ai : _carsAIRef)
    if (ai) ai->IsActive = false;
}

void TrafficSpawner::EnableCars() {
  for (auto& ai : _carsAIRef)
    if (ai) ai->IsActive = true;
  StartSpawnLoop();
}

void TrafficSpawner::DisableCar(kw::GameObject* car) {
  if (car) car->SetActive(false);
  // Each call frees one slot under the cap, so call it once per car leaving the road.
  --_SpawnedAmount;
}

void TrafficSpawner::setRef(kw::GameObject* player) {
  for (auto& manager : _carsManagerRef)
    if (manager) manager->_Player = player;
}
