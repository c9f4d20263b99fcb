#pragma once
// The traffic of a speed-scan level: a handful of cars made from the level's templates, released
// one every 5 seconds while fewer than two are on the road, in a lane drawn at random; it keeps
// track of the car the next pull-over targets. On the over-speeder level it makes the speeder and
// its police backup instead, and no cycle runs.
#include <vector>

#include "engine_api/Component.h"
#include "engine_api/Coroutine.h"
#include "engine_api/GameObject.h"
#include "engine_api/Object.h"
#include "engine_api/Prefab.h"
#include "frame/SceneSingleton.h"
#include "speed_scan/SpawnLaneType.h"

class ActionManager_Cs;
class TrafficAI_Cs;

class TrafficManager_Cs : public SceneSingleton<TrafficManager_Cs> {
 public:
  kw::Ref<kw::GameObject> _Player;
  kw::Ref<ActionManager_Cs> _ActionManager;
  kw::Ref<TrafficAI_Cs> _CarToPullOver;
  kw::Ref<TrafficAI_Cs> _PrevCarRef;
  std::vector<kw::Prefab> _CarPrefabs;
  std::vector<kw::Ref<kw::GameObject>> _CarPool;
  std::vector<kw::Ref<TrafficAI_Cs>> _CarPoolAI;  // each car once, in the order they joined
  int _SpawnedAmount = 0;
  int _MaxAmountOfCars = 2;
  kw::Ref<kw::GameObject> _SpawnPositions;
  SpawnLaneType _laneType = SpawnLaneType::mid;
  int _Poolindex = 0;
  bool isOnStart = true;
  bool once = false;  // the first rewarded car drawn goes to the mid lane
  bool _DifferentCarstoSpawn = false;
  kw::Prefab _DifferentCar;
  bool spawnDiffCar = false;
  kw::Prefab _PoliceBackup;
  kw::Ref<kw::GameObject> _PoliceBackupref;
  int x = 0;

  // Seconds of game time between two passes of the spawn cycle.
  static constexpr float kSpawnInterval = 5.0f;

  void Awake() override;
  void Start() override;

  void InitializePool();
  void StopAllCars();
  void StartAllCars();
  void DisableAllCar();
  void DisableCar(TrafficAI_Cs* car);
  // The over-speeder of this build, if the level has one.
  TrafficAI_Cs* OverSpeeder() const { return overSpeeder_.Get(); }

 private:
  kw::Coroutine SpawnCycle();
  void SpawnPass();
  void MakeOverSpeeder();
  kw::Vec3 SpawnPoint() const;
  kw::CoroutineHandle cycle_;
  kw::Ref<TrafficAI_Cs> overSpeeder_;
};
