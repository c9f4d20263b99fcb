/*
 * Drives a road car straight ahead and moves it to another lane when a ray from Forward meets a
 * car with the traffic tag. FixedUpdate detects the obstacle and changeLane tests the side rays,
 * then starts either the ChangeLaneLerp move or the StartRayCast wait. _ForwardRaycast is down
 * during both, so FixedUpdate does not start a second one, and IsActive is down while
 * ChangeLaneLerp sets the position itself. Chase events and the race button act through Carspeed,
 * the speed now, and OriginalSpeed, the speed to return to.
 */
#include "patrol/AIController.h"

#include <cmath>
#include <cstdlib>

#include "engine_api/Debug.h"
#include "engine_api/Effects.h"
#include "engine_api/Physics.h"
#include "engine_api/Random.h"
#include "engine_api/Time.h"
#include "engine_api/Transform.h"
#include "patrol/ChaseAIManager.h"
#include "patrol/LevelScript.h"
#include "patrol/PlayerMovement.h"
#include "patrol/ScanManager.h"
#include "patrol_hud/UIManager.h"

namespace {
// On a hit, hitObject receives whatever the ray met, tagged or not. On a miss it is left
// untouched, so callers set it to null first.
bool HitsTag(kw::GameObject& origin, float length, const std::string& tag, kw::GameObject** hitObject) {
  kw::RaycastHit hit;
  const kw::Vec3 from = origin.transform().position();
  const kw::Vec3 dir = origin.transform().forward();
  if (!kw::Physics::Raycast(from, dir, hit, length)) return false;
  kw::GameObject* go = hit.gameObject;
  if (hitObject) *hitObject = go;
  return go && go->tag == tag;
}
}  // namespace

// Centres lie 4.5 apart; the default covers the middle lane.
float AIController::LaneCentre(LaneType lane) {
  switch (lane) {
    case LaneType::right: return -8.0f;
    case LaneType::left: return -17.0f;
    default: return -12.5f;
  }
}

void AIController::OnEnable() {
  Listen(ChaseAIManager::CarChaseStart(), [this] { CarChase(); });
  Listen(PlayerMovement::OnCarChaseEnd(), [this] { CarChaseEnd(); });
  ResetOnActivation();
  IsActive = true;
}

void AIController::Start() {
  // While _laneManager is null, lane changes assume three lanes and LanePositionCheck does
  // nothing.
  if (auto* level = LevelScript::Instance()) _laneManager = level->_LaneManager;
}

void AIController::ResetOnActivation() {
  transform().SetLocalRotation(kw::Quat(1, 0, 0, 0));
  SetBoxColliderEnabled(true);
  if (_carType == CarType::TrafficCar) {
    // Two separate draws: a traffic car sets off at the lower speed and takes up OriginalSpeed
    // later, for instance at the end of a lane change.
    Carspeed = static_cast<float>(kw::Random::Range(15, 20));
    OriginalSpeed = static_cast<float>(kw::Random::Range(20, 25));
    SetOutline(false);
    if (headlights) headlights->SetActive(true);
  } else if (_carType == CarType::ChaseCar) {
    // A PoliceCar matches neither branch and keeps the speeds it has.
    Carspeed = OriginalSpeed = 50.0f;
  }
  _ForwardRaycast = true;
  IsActive = true;
}

void AIController::SetBoxColliderEnabled(bool on) {
  if (auto* box = GetComponent<kw::BoxCollider>()) box->SetEnabled(on);
}

void AIController::SetOutline(bool on) {
  if (auto* outline = _outline.Get()) outline->SetEnabled(on);
}

void AIController::FixedUpdate() {
  if (IsActive) {
    auto& t = transform();
    t.SetPosition(t.position() + t.forward() * (Carspeed * kw::Time::deltaTime()));
  }
  if (_UseRayCast && _ForwardRaycast && Forward) {
    if (HitsTag(*Forward, raycastDistance, trafficTag, nullptr)) {
      // Lowered before the change so the next physics step does not ask again; both coroutines
      // raise it when they are done.
      _ForwardRaycast = false;
      changeLane(_laneType, _laneManager ? _laneManager->_TotalLanes : TotalLanes::Lane_3);
    }
  }
}

// The lane follows the trigger volume the car is in; other tags leave it as it was.
void AIController::OnTriggerStay(kw::Collider& other) {
  const std::string& tag = other.gameObject().tag;
  if (tag == "RightLane")
    _laneType = LaneType::right;
  else if (tag == "LeftLane")
    _laneType = LaneType::left;
  else if (tag == "MidLane1")
    _laneType = LaneType::mid1;
}

// One tagged hit blocks the side. An empty list, or one with only empty references, counts as
// free.
bool AIController::checkPath(const std::vector<kw::Ref<kw::GameObject>>& rayorigin) {
  for (const auto& origin : rayorigin) {
    if (!origin) continue;
    kw::GameObject* hit = nullptr;
    if (HitsTag(*origin, DirectionRaycastDistance, trafficTag, &hit)) {
      kw::Debug::Log(hit->name);
      return false;
    }
  }
  return true;
}

// Returns the signed x offset for a car in the middle lane, or 0 when both sides are blocked, so
// _XPos itself must not be 0. A side without ray origins counts as free.
float AIController::checkMultiplePath(const std::vector<kw::Ref<kw::GameObject>>& right,
                                      const std::vector<kw::Ref<kw::GameObject>>& left) {
  auto blocked = [this](const std::vector<kw::Ref<kw::GameObject>>& side) {
    bool any = false;
    for (const auto& origin : side) {
      if (!origin) continue;
      kw::GameObject* hit = nullptr;
      const bool car = HitsTag(*origin, DirectionRaycastDistance, trafficTag, &hit);
      if (hit) kw::Debug::Log(hit->name);
      // Goes on after a blocked ray so that the hits of the remaining origins are logged too.
      any = any || car;
    }
    return any;
  };
  if (right.empty() || !blocked(right)) return -_XPos;
  if (left.empty()) return _XPos;
  if (blocked(left)) return 0.0f;
  return _XPos;
}

void AIController::changeLane(LaneType lane, TotalLanes lanenumber) {
  // From the right lane a change goes by +_XPos, from the left by -_XPos; the middle lane
  // prefers the right side, then the left.
  if (lane == LaneType::right) {
    if (checkPath(Left))
      LaneChanged(_XPos);
    else
      StartCoroutine("StartRayCast", StartRayCast());
  } else if (lane == LaneType::left) {
    if (checkPath(Right))
      LaneChanged(-_XPos);
    else
      StartCoroutine("StartRayCast", StartRayCast());
  } else if (lane == LaneType::mid1 && lanenumber != TotalLanes::Lane_2) {
    const float x = checkMultiplePath(Right, Left);
    if (x != 0.0f)
      LaneChanged(x);
    else
      StartCoroutine("StartRayCast", StartRayCast());
  }
}

void AIController::changeLaneOnly() {
  changeLane(_laneType, _laneManager ? _laneManager->_TotalLanes : TotalLanes::Lane_3);
}

void AIController::LaneChanged(float XPos) {
  // The factor gives the yaw the sign of the offset: an XPos of -4.5 gives 1 and a yaw of -10
  // degrees, 4.5 gives -1 and +10.
  StartCoroutine("ChangeLaneLerp", ChangeLaneLerp(XPos, XPos >= 0.0f ? -1 : 1, true));
}

kw::Quat AIController::YawRotation(const kw::Quat& from, float yaw) const {
  const kw::Vec3 e = kw::EulerAngles(from);
  return kw::Euler(e.x, yaw, e.z);
}

// Moves the car in two equal legs, nose turned out and then straight again. IsActive must be down
// meanwhile, or FixedUpdate would add its own forward steps.
kw::Coroutine AIController::ChangeLaneLerp(float x, int rotation, bool activeState) {
  _ForwardRaycast = false;
  IsActive = false;
  const int a = activeState ? (racePressed ? 25 : 15) : 7;
  // Whole-number halves: 25 gives 12, 15 gives 7. With x = -4.5 and a = 15, p1 lies -2.25 across
  // and 11.5 ahead, p2 -4.5 across and 19.5 ahead.
  const int half = a / 2;
  auto& t = transform();
  const kw::Vec3 p = t.position();
  const kw::Quat r0 = t.rotation();
  const kw::Quat r1 = YawRotation(r0, -10.0f * rotation);
  // Yaw 0 rather than r0, so a car that began at an angle ends up straight.
  const kw::Quat r2 = YawRotation(r0, 0.0f);
  const kw::Vec3 p1(p.x + x / 2.0f, p.y, p.z + std::fabs(x) + half);
  const kw::Vec3 p2(p.x + x, p.y, p.z + std::fabs(x) + a);
  // Seconds per leg, so a whole change takes about 0.5 or 0.6.
  const float T = racePressed ? 0.25f : 0.3f;

  float elapsed = 0.0f;
  while (elapsed < T) {
    t.SetRotation(kw::Slerp(r0, r1, elapsed / T));
    t.SetPosition(kw::Lerp(p, p1, elapsed / T));
    co_await kw::EndOfFrame{};
    elapsed += kw::Time::deltaTime();
  }
  // The loop ends with its last step short of the goal, so the exact pose is set here and the
  // second leg starts without a jump.
  t.SetPositionAndRotation(p1, r1);
  elapsed = 0.0f;
  while (elapsed < T) {
    t.SetRotation(kw::Slerp(r1, r2, elapsed / T));
    t.SetPosition(kw::Lerp(p1, p2, elapsed / T));
    co_await kw::EndOfFrame{};
    elapsed += kw::Time::deltaTime();
  }
  t.SetPositionAndRotation(p2, r2);
  _ForwardRaycast = true;
  // A racing car keeps its raised speed.
  if (!racePressed) Carspeed = OriginalSpeed;
  IsActive = activeState;
  co_await kw::WaitForSeconds{2.0f};
  // Compares against _laneType, which OnTriggerStay updates from the lane volumes, so it has to
  // come after the move.
  LanePositionCheck();
}

kw::Coroutine AIController::StartRayCast() {
  if (Forward) {
    kw::GameObject* hit = nullptr;
    if (HitsTag(*Forward, raycastDistance, trafficTag, &hit) && hit) {
      // Stuck behind the patrol car: keep its pace rather than ram it.
      if (auto* other = hit->GetComponent<AIController>(); other && other->_carType == CarType::PoliceCar)
        Carspeed = other->Carspeed;
    }
  }
  co_await kw::WaitForSeconds{_ForwardRayDelay};
  // Each blocked attempt slows a traffic car further, in whole units: 20 becomes 13, then 8. A
  // finished lane change restores OriginalSpeed unless the car is racing.
  if (_carType == CarType::TrafficCar) Carspeed = static_cast<float>(static_cast<int>(Carspeed / 1.5f));
  // FixedUpdate may look ahead again; if the road is still blocked, the cycle repeats.
  _ForwardRaycast = true;
}

// The centres in LaneCentre are used for three-lane roads only. In the right lane an x of -8.5 is
// 0.5 off and gets corrected, while -8.1 is within the tolerance.
void AIController::LanePositionCheck() {
  if (!_laneManager || _laneManager->_TotalLanes != TotalLanes::Lane_3) return;
  const float centre = LaneCentre(_laneType);
  if (std::fabs(transform().position().x - centre) > 0.2f)
    StartCoroutine("SetLaneBack", SetLaneBack(centre, 0.5f));
}

// Slides to x while going 10 units forward, so a time of 0.5 means 20 units per second whatever
// Carspeed is. Each frame's position is worked out from the starting point, which overwrites what
// FixedUpdate added.
kw::Coroutine AIController::SetLaneBack(float x, float time) {
  auto& t = transform();
  const kw::Vec3 p = t.position();
  const kw::Vec3 goal(x, p.y, p.z + 10.0f);
  float elapsed = 0.0f;
  while (elapsed < time) {
    t.SetPosition(kw::Lerp(p, goal, elapsed / time));
    co_await kw::EndOfFrame{};
    elapsed += kw::Time::deltaTime();
  }
  t.SetPosition(goal);
}

// Lowering _UseRayCast as well keeps the ray off even when a running coroutine raises
// _ForwardRaycast at its end. IsActive is untouched, so an active car rolls on at the given speed.
void AIController::SetCarIdle(float speed) {
  _UseRayCast = false;
  _ForwardRaycast = false;
  Carspeed = speed;
}

void AIController::ResetIdleState() {
  _UseRayCast = true;
  _ForwardRaycast = true;
  IsActive = true;
  Carspeed = OriginalSpeed;
}

// Takes on the other car's speed for half a second; an object without an AIController is ignored.
// Only traffic cars raise the player's hit count.
void AIController::SpeedLerp(kw::GameObject& hit) {
  auto* other = hit.GetComponent<AIController>();
  if (!other) return;
  if (other->_carType == CarType::TrafficCar) {
    if (auto* movement = PlayerMovement::Active()) movement->_Hit(movement->_Hit() + 1);
  }
  StartCoroutine("LerpSpeed", LerpSpeed(other->Carspeed));
}

// Sets the speed in one step, without blending, and puts back the value held on entry.
kw::Coroutine AIController::LerpSpeed(float speed) {
  const float saved = Carspeed;
  Carspeed = speed;
  co_await kw::WaitForSeconds{0.5f};
  Carspeed = saved;
}

void AIController::RacePressed() {
  if (_ForwardRaycast) {
    StartCoroutine("LerpRace", LerpRace(static_cast<int>(Carspeed + OriginalSpeed)));
    racePressed = true;
    // Keeps the normal ray length, in whole units, for RaceUnpressed to restore; the longer ray
    // gives a faster car more room to react.
    rayDistance = static_cast<int>(raycastDistance);
    raycastDistance += 20.0f;
    return;
  }
  // In the middle of a lane change: try again while the button is still held.
  StartAsync([](AIController* self) -> kw::Task {
    // The car is passed as a parameter, which is copied into the coroutine's frame. A capture
    // would belong to the lambda object, which can be gone by the end of this wait.
    co_await kw::Delay{2000};
    if (auto* scan = ScanManager::Instance(); scan && scan->racePressed) self->RacePressed();
  }(this));
}

// Expects a RacePressed that went through before it, since rayDistance is stored there.
void AIController::RaceUnpressed() {
  StartCoroutine("LerpRace", LerpRace(static_cast<int>(OriginalSpeed)));
  racePressed = false;
  raycastDistance = static_cast<float>(rayDistance);
}

kw::Coroutine AIController::LerpRace(int value) {
  const float c = static_cast<float>(static_cast<int>(Carspeed));
  float elapsed = 0.0f;
  while (elapsed < 0.25f) {
    Carspeed = kw::Mathf::Lerp(c, static_cast<float>(value), 4.0f * elapsed);
    co_await kw::EndOfFrame{};
    elapsed += kw::Time::deltaTime();
  }
  Carspeed = static_cast<float>(value);
}

// At 40 against 37 the police car gains 3 units per second. With its ray off it does not change
// lanes by itself during the chase.
void AIController::CarChase() {
  if (_carType == CarType::ChaseCar) {
    Carspeed = OriginalSpeed = 37.0f;
  } else if (_carType == CarType::PoliceCar) {
    Carspeed = OriginalSpeed = 40.0f;
    _UseRayCast = false;
  }
}

void AIController::CarChaseEnd() {
  if (_carType == CarType::ChaseCar) {
    Carspeed = OriginalSpeed = 100.0f;
  } else if (_carType == CarType::PoliceCar) {
    Carspeed = OriginalSpeed = 25.0f;
    _UseRayCast = true;
    // Has to come before SetLaneBack is started, which it would otherwise stop too; a lane change
    // still running would also fight over the position.
    StopAllCoroutines();
    auto* movement = PlayerMovement::Active();
    auto* level = LevelScript::Instance();
    if (movement && movement->isCarChase && level && level->_PlayerSpawnPos)
      StartCoroutine("SetLaneBack", SetLaneBack(level->_PlayerSpawnPos->transform().position().x, 0.5f));
  }
  // Outside the branches, so a car of any type that hears the event switches both buttons on;
  // repeating it changes nothing.
  if (auto* ui = UIManager::Instance(); ui && ui->_RaceBttn) ui->_RaceBttn->SetActive(true);
  if (auto* scan = ScanManager::Instance(); scan && scan->raceBttn) scan->raceBttn->SetActive(true);
}
