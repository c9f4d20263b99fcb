/*
 * Releases and recycles the traffic of a speed-scan level and keeps _CarToPullOver pointing at a
 * car on the road. Start builds the pool, then SpawnCycle calls SpawnPass over and over; a pass
 * wakes an inactive car, and DisableCar puts it to sleep again. The two share _SpawnedAmount, so
 * each released car must come back through DisableCar or its place on the road stays taken. An
 * over-speeder level bypasses the pool and sets its single target directly.
 */
#include "speed_scan/TrafficManager_Cs.h"

#include <algorithm>
#include <string>

#include "engine_api/Debug.h"
#include "engine_api/Math.h"
#include "engine_api/Random.h"
#include "engine_api/World.h"
#include "presentation/SoundManager.h"
#include "speed_scan/ActionManager_Cs.h"
#include "speed_scan/GameManager_Cs.h"
#include "speed_scan/PoliceBackup_CS.h"
#include "speed_scan/SoundClips_Cs.h"
#include "speed_scan/TrafficAI_Cs.h"

void TrafficManager_Cs::Awake() {
  if (GameManager_Cs* mode = GameManager_Cs::Instance()) _Player = mode->_Player;
}

void TrafficManager_Cs::Start() {
  // Has to be set before InitializePool, which reads the level objective through it; with no
  // action manager the ordinary pool is built.
  _ActionManager = ActionManager_Cs::Instance();
  InitializePool();
  SoundClips_Cs* clips = SoundClips_Cs::Instance();
  if (SoundManager* sound = SoundManager::Instance(); sound && clips && clips->_AmbianceSound)
    sound->PlayMusic(clips->_AmbianceSound);
  if (_DifferentCarstoSpawn) spawnDiffCar = true;
}

kw::Vec3 TrafficManager_Cs::SpawnPoint() const {
  return _SpawnPositions ? _SpawnPositions->transform().position() : transform().position();
}

void TrafficManager_Cs::InitializePool() {
  for (auto& ai : _CarPoolAI)
    if (ai) world().Destroy(&ai->gameObject());
  _CarPoolAI.clear();
  if (_DifferentCarstoSpawn) spawnDiffCar = true;
  _CarPool.clear();
  // A rebuild stops the running cycle first, otherwise two cycles would release cars side by side.
  if (cycle_) StopCoroutine(cycle_);
  cycle_ = {};

  const ActionManager_Cs* actions = _ActionManager.Get();
  if (actions && actions->_LevelObjective == LevelObjective::isOverSpeeder) {
    MakeOverSpeeder();
    return;
  }
  if (_CarPrefabs.empty()) kw::Debug::LogError("Speed-scan traffic: the level lists no car templates");
  for (const kw::Prefab& prefab : _CarPrefabs) {
    kw::GameObject* car = world().Instantiate(prefab, &transform(), true);
    // Inactive means free: SpawnPass tells a waiting car from a driving one by activeSelf alone.
    car->SetActive(false);
    if (auto* ai = car->GetComponent<TrafficAI_Cs>()) _CarPoolAI.emplace_back(ai);
    _CarPool.emplace_back(car);
  }
  cycle_ = StartCoroutine(SpawnCycle());
}

void TrafficManager_Cs::MakeOverSpeeder() {
  if (!_DifferentCar) {
    kw::Debug::LogError("Speed-scan traffic: the over-speeder level has no speeder template");
    return;
  }
  // A retired speeder is replaced, never left behind.
  if (overSpeeder_) world().Destroy(&overSpeeder_->gameObject());
  if (_PoliceBackupref) world().Destroy(_PoliceBackupref.Get());
  const kw::Vec3 at = SpawnPoint();
  kw::GameObject* car = world().Instantiate(_DifferentCar, &transform(), true);
  car->transform().SetPosition(at);
  auto* ai = car->GetComponent<TrafficAI_Cs>();
  overSpeeder_ = ai;
  _CarToPullOver = ai;
  _PrevCarRef = ai;
  if (ai) ai->_LaneType = SpawnLaneType::mid;
  if (_PoliceBackup) {
    kw::GameObject* backup = world().Instantiate(_PoliceBackup, &transform(), true);
    // Behind the speeder, in its lane.
    backup->transform().SetPosition(at - kw::Vec3(0, 0, 9));
    _PoliceBackupref = backup;
    // Copies the speeder's Carspeed as it stands at this moment.
    if (auto* follow = backup->GetComponent<PoliceBackup_CS>(); follow && ai) follow->Carspeed = ai->Carspeed;
  }
}

// The first pass runs before any wait. Passes see x as 0, 1, 2, 0, 1, 2 and so on, and x moves on
// even when a pass releases nothing.
kw::Coroutine TrafficManager_Cs::SpawnCycle() {
  for (;;) {
    SpawnPass();
    co_await kw::WaitForSeconds{kSpawnInterval};
    ++x;
    kw::Debug::Log("x = " + std::to_string(x));
    if (x > 2) x = 0;
  }
}

void TrafficManager_Cs::SpawnPass() {
  if (_SpawnedAmount >= _MaxAmountOfCars) return;
  if (_CarPool.empty()) {
    kw::Debug::LogError("Speed-scan traffic: no car to release");
    return;
  }
  const int n = static_cast<int>(_CarPool.size());
  // The index advances before it is used, so a fresh pool of three starts with car 1. If that car
  // is driving, just one more is tried: with 1 and 2 both active the pass gives up at 2, and the
  // next one begins at 0.
  _Poolindex = (_Poolindex + 1) % n;
  if (_CarPool[_Poolindex] && _CarPool[_Poolindex]->activeSelf()) _Poolindex = (_Poolindex + 1) % n;
  kw::GameObject* car = _CarPool[_Poolindex].Get();
  if (!car) return;
  if (car->activeSelf()) {
    // A pool of one car, or every car on the road: moving a driving car back to the spawn point
    // would make it jump; wait for the next pass instead.
    kw::Debug::Log("No free car in the pool");
    return;
  }
  TrafficAI_Cs* ai = car->GetComponent<TrafficAI_Cs>();

  float offset = 0.0f;
  // While once is set no lane is drawn: cars start at offset 0 and _laneType keeps its value until
  // a RewardedCar comes up, which takes mid and ends this mode.
  if (once) {
    if (ai && ai->_CarType == CarType::RewardedCar) {
      _laneType = SpawnLaneType::mid;
      once = false;
    }
  } else if (kw::Random::Range(0, 2) == 0) {
    _laneType = SpawnLaneType::right;
    offset = kRightLaneOffset;
    kw::Debug::Log("Right");
  } else {
    _laneType = SpawnLaneType::mid;
    kw::Debug::Log("mid");
  }
  // Written whole rather than joined, so the traffic's steady frames build no string.
  kw::Debug::Log(spawnDiffCar ? "Spawn Different Car = True" : "Spawn Different Car = False");

  // The special car takes the place of the pooled car picked above, which stays inactive and free.
  // It needs a pass with x at 2 that also got past the checks for room and a free car. It then
  // joins the pool and is recycled like the others.
  if (x == 2 && spawnDiffCar && _DifferentCar) {
    car = world().Instantiate(_DifferentCar, &transform(), true);
    car->SetActive(false);
    ai = car->GetComponent<TrafficAI_Cs>();
    _CarPool.emplace_back(car);
    if (ai) _CarPoolAI.emplace_back(ai);
    spawnDiffCar = false;
  } else if (ai && std::find(_CarPoolAI.begin(), _CarPoolAI.end(), ai) == _CarPoolAI.end()) {
    // Listed once: the list went on growing by a car each pass over a long level.
    _CarPoolAI.emplace_back(ai);
  }
  // Placed before it is activated, so a recycled car does not appear where it last left the road.
  car->transform().SetPosition(SpawnPoint() + kw::Vec3(offset, 0, 0));
  car->SetActive(true);
  if (ai) ai->_LaneType = _laneType;
  ++_SpawnedAmount;
  _PrevCarRef = ai;
  // Only the first car released onto an empty road becomes the target here; later releases leave
  // the target alone until DisableCar picks again.
  if (isOnStart) {
    _CarToPullOver = ai;
    isOnStart = false;
  }
}

void TrafficManager_Cs::StopAllCars() {
  for (auto& ai : _CarPoolAI)
    if (ai) ai->isEnabled = false;
  if (cycle_) StopCoroutine(cycle_);
  cycle_ = {};
}

// Stopping the old cycle first makes repeated calls harmless. The new cycle begins with a pass at
// once, and x carries on from its last value.
void TrafficManager_Cs::StartAllCars() {
  for (auto& ai : _CarPoolAI)
    if (ai) ai->isEnabled = true;
  if (cycle_) StopCoroutine(cycle_);
  cycle_ = StartCoroutine(SpawnCycle());
}

void TrafficManager_Cs::DisableAllCar() {
  for (auto& car : _CarPool)
    if (car) world().Destroy(car.Get());
  for (auto& ai : _CarPoolAI)
    if (ai) world().Destroy(&ai->gameObject());
  _CarPool.clear();
  _CarPoolAI.clear();
}

void TrafficManager_Cs::DisableCar(TrafficAI_Cs* car) {
  --_SpawnedAmount;
  // An over-speeder is never counted by SpawnPass, so retiring one would leave -1 and later let
  // one car too many onto the road.
  if (_SpawnedAmount < 0) _SpawnedAmount = 0;
  if (car) car->gameObject().SetActive(false);
  // The latest release is the first choice. With A then B on the road, retiring A makes B the
  // target; if B leaves first, the search below finds A.
  _CarToPullOver = _PrevCarRef;
  // The car released last may leave first (it overtook); the next pull-over then targets the car
  // still on the road, not one that has gone.
  if (!_CarToPullOver || !_CarToPullOver->gameObject().activeInHierarchy()) {
    _CarToPullOver = nullptr;
    for (auto& ai : _CarPoolAI)
      if (ai && ai->gameObject().activeInHierarchy()) {
        _CarToPullOver = ai;
        break;
      }
    // An empty road hands the choice back to SpawnPass, whose next car becomes the target.
    if (!_CarToPullOver) isOnStart = true;
  }
}
