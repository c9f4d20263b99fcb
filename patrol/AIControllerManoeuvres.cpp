// The scripted motions of an encounter: every one takes the car's own driving away, turns it 10
// degrees towards the side it moves to, glides position and rotation for a fixed time and snaps
// to the end pose.
#include <cmath>

#include "engine_api/Animation.h"
#include "engine_api/Debug.h"
#include "engine_api/Physics.h"
#include "engine_api/Time.h"
#include "engine_api/Transform.h"
#include "patrol/AIController.h"
#include "patrol/ChaseAIManager.h"
#include "patrol/ScanManager.h"

void AIController::PlayCarAnimation(const std::string& clip) {
  if (auto* anim = GetComponent<kw::Animation>()) anim->Play(clip);
}

// Works out the sideways shift x and the turn direction that take this car into the target's lane,
// in whole multiples of _XPos. A rotation of 1 goes with +_XPos, -1 with -_XPos, and 0 means the
// lanes already match. At 25 units or nearer nothing happens, and a lane the road's table doesn't
// cover, such as mid2, leaves move false, so no glide starts.
void AIController::SwitchtoTargetCarLane(AIController& target) {
  const float d = kw::Distance(transform().position(), target.transform().position());
  kw::Debug::Log("Distance " + kw::FormatFloat(d));
  if (d <= 25.0f) return;
  // Without a lane manager the three-lane table is used.
  const TotalLanes road = _laneManager ? _laneManager->_TotalLanes : TotalLanes::Lane_3;
  const LaneType mine = _laneType;
  const LaneType theirs = target._laneType;
  float x = 0.0f;
  int rotation = 0;
  bool move = false;
  if (road == TotalLanes::Lane_2) {
    if (theirs == LaneType::right) {
      if (mine == LaneType::right) { move = true; }
      else if (mine == LaneType::left) { x = -_XPos; rotation = -1; move = true; }
    } else if (theirs == LaneType::left) {
      if (mine == LaneType::right) { x = _XPos; rotation = 1; move = true; }
      else if (mine == LaneType::left) { move = true; }
    }
  } else if (road == TotalLanes::Lane_3) {
    // The pairs of shift and turn are given for this car being in the right, left and mid1 lane,
    // in that order. With _XPos at -4.5, a car in the right lane whose target is in the left one
    // gets x = 2 * -4.5 = -9 and rotation 1.
    auto pick = [&](float xr, int rr, float xl, int rl, float xm, int rm) {
      if (mine == LaneType::right) { x = xr; rotation = rr; move = true; }
      else if (mine == LaneType::left) { x = xl; rotation = rl; move = true; }
      else if (mine == LaneType::mid1) { x = xm; rotation = rm; move = true; }
    };
    if (theirs == LaneType::right) pick(0, 0, -2 * _XPos, -1, -_XPos, -1);
    else if (theirs == LaneType::left) pick(2 * _XPos, 1, 0, 0, _XPos, 1);
    else if (theirs == LaneType::mid1) pick(_XPos, 1, -_XPos, -1, 0, 0);
  }
  if (move) LerpToTarget(x, rotation, target);
}

void AIController::LerpToTarget(float x, int rotation, AIController& target) {
  StartCoroutine("TargetLaneLerp", TargetLaneLerp(x, rotation, kw::Ref<AIController>(&target)));
}

// Closes in on the target in two legs: one second to g1, half the shift across and two follow
// distances behind, then 0.3 seconds to g2, one follow distance behind. The target's z is read
// once, so its later movement isn't tracked. With the target at z 100 and a follow distance of 8,
// g1 lies at z 84 and g2 at z 92.
kw::Coroutine AIController::TargetLaneLerp(float x, int rotation, kw::Ref<AIController> target) {
  IsActive = false;
  auto& t = transform();
  const kw::Vec3 p = t.position();
  const float zt = target ? target->transform().position().z : p.z;
  const kw::Vec3 g1(p.x + x / 2.0f, p.y, zt - 2.0f * _TargetFollowDistance);
  const kw::Vec3 g2(p.x + x, p.y, zt - _TargetFollowDistance);
  kw::Debug::Log(kw::FormatFloat(_TargetFollowDistance));
  const kw::Quat r0 = t.rotation();
  // A rotation of 1 asks for a yaw of -10 and -1 for +10, so the nose points to the side the shift
  // goes to.
  const kw::Quat yaw = YawRotation(r0, -10.0f * rotation);
  const kw::Quat straight = YawRotation(r0, 0.0f);

  float elapsed = 0.0f;
  while (elapsed < 1.0f) {
    t.SetRotation(kw::Slerp(r0, yaw, elapsed));
    t.SetPosition(kw::Lerp(p, g1, elapsed));
    co_await kw::EndOfFrame{};
    elapsed += kw::Time::deltaTime();
  }
  t.SetPositionAndRotation(g1, yaw);
  if (rotation == 0) {
    t.SetPositionAndRotation(g2, straight);
  } else {
    elapsed = 0.0f;
    while (elapsed < 0.3f) {
      t.SetRotation(kw::Slerp(yaw, straight, elapsed / 0.3f));
      t.SetPosition(kw::Lerp(g1, g2, elapsed / 0.3f));
      co_await kw::EndOfFrame{};
      elapsed += kw::Time::deltaTime();
    }
    t.SetPositionAndRotation(g2, straight);
  }
  IsActive = true;
  // Driving is already back on here; the lane check alone waits another two seconds.
  co_await kw::WaitForSeconds{2.0f};
  LanePositionCheck();
}

// Cars other than the patrol car move off the lanes by a fraction of _XPos. At -4.5, the right
// lane gives -0.5 * -4.5 = +2.25 and the left lane -2.25, each half a lane outwards; a middle lane
// gives -6.75, one and a half lanes, which ends on the same left edge.
void AIController::_OnPullOver() {
  if (_carType != CarType::PoliceCar) {
    float k = 1.5f;
    int rotation = 1;
    if (_laneType == LaneType::right) { k = -0.5f; rotation = -1; }
    else if (_laneType == LaneType::left) { k = 0.5f; rotation = 1; }
    StartCoroutine("LerpPullOver", LerpPullOver(_XPos * k, rotation, 0));
    return;
  }
  // In a middle lane the patrol car moves over one lane to the scanned car's side, taking the left
  // when no target is known. In an outer lane it keeps its x and only rolls forward.
  if (_laneType == LaneType::mid1 || _laneType == LaneType::mid2) {
    auto* scan = ScanManager::Instance();
    const bool targetRight =
        scan && scan->_AITargetController && scan->_AITargetController->_laneType == LaneType::right;
    if (targetRight)
      StartCoroutine("ChangeLaneLerp", ChangeLaneLerp(-_XPos, -1, false));
    else
      StartCoroutine("ChangeLaneLerp", ChangeLaneLerp(_XPos, 1, false));
  } else {
    StartCoroutine("LerpPullOver", LerpPullOver(0.0f, 0, 5));
  }
}

// Turns first and moves afterwards, skipping the turn when rotation is 0. The car ends Z + 10
// units ahead: 10 for a stopped car, 15 for the patrol car, which passes 5. IsActive stays false
// and the forward ray goes off, so the car remains parked; for the patrol car, _OnLetGo puts the
// ray back on.
kw::Coroutine AIController::LerpPullOver(float x, int rotation, int Z) {
  IsActive = false;
  auto& t = transform();
  const kw::Vec3 p = t.localPosition();
  const kw::Vec3 goal(p.x + x, p.y, p.z + Z + 10.0f);
  const kw::Quat r0 = t.localRotation();
  const kw::Quat yaw = YawRotation(r0, -10.0f * rotation);
  float elapsed = 0.0f;
  if (rotation != 0) {
    while (elapsed < 0.2f) {
      t.SetLocalRotation(kw::Slerp(r0, yaw, elapsed / 0.2f));
      co_await kw::EndOfFrame{};
      elapsed += kw::Time::deltaTime();
    }
  }
  elapsed = 0.0f;
  while (elapsed < 0.5f) {
    // The glide lasts half a second, so doubling elapsed gives the 0 to 1 fraction.
    t.SetLocalPosition(kw::Lerp(p, goal, 2.0f * elapsed));
    co_await kw::EndOfFrame{};
    elapsed += kw::Time::deltaTime();
  }
  t.SetLocalRotation(yaw);
  t.SetLocalPosition(goal);
  _ForwardRaycast = false;
  IsActive = false;
}

// The patrol car is the one that rams: it turns towards the target's lane, or not at all in the
// same lane, and gives up without a target or from a lane it has no turn for. Other cars take the
// hit: a nonzero value pushes them forward and lets them drive on, zero leaves them stopped.
void AIController::_OnRam(int value, AIController* _target) {
  if (_carType == CarType::PoliceCar) {
    if (!_target) return;
    int rotation = 0;
    const LaneType theirs = _target->_laneType;
    if (theirs != _laneType) {
      if (_laneType == LaneType::mid1) {
        if (theirs == LaneType::left) rotation = 1;
        else if (theirs == LaneType::right) rotation = -1;
        else return;
      } else if (_laneType == LaneType::left) {
        rotation = -1;
      } else if (_laneType == LaneType::right) {
        rotation = 1;
      } else {
        return;
      }
    }
    StartCoroutine("LerpOnRam", LerpOnRam(kw::Ref<kw::GameObject>(&_target->gameObject()), value, rotation));
    return;
  }
  if (value != 0) {
    PlayCarAnimation("CarHit");
    StartCoroutine("LerpOnRamEnemy", LerpOnRamEnemy());
  } else {
    PlayCarAnimation("Car Hit Rear");
    IsActive = false;
  }
}

// Glides to a point 5 units beyond where the rammed car was when the motion began, then
// straightens up in 0.2 seconds. If that car is gone, the goal is 5 units ahead of this car's own
// place.
kw::Coroutine AIController::LerpOnRam(kw::Ref<kw::GameObject> x, int value, int rotation) {
  IsActive = false;
  auto& t = transform();
  const kw::Vec3 p = t.localPosition();
  const kw::Vec3 goal = (x ? x->transform().position() : p) + kw::Vec3(0, 0, 5);
  const kw::Quat r0 = t.localRotation();
  const kw::Quat yaw = YawRotation(r0, -10.0f * rotation);
  const kw::Quat straight = YawRotation(r0, 0.0f);
  float elapsed = 0.0f;
  while (elapsed < 0.5f) {
    t.SetLocalPosition(kw::Lerp(p, goal, 2.0f * elapsed));
    t.SetLocalRotation(kw::Slerp(r0, yaw, 2.0f * elapsed));
    co_await kw::EndOfFrame{};
    elapsed += kw::Time::deltaTime();
  }
  t.SetLocalPosition(goal);
  t.SetLocalRotation(yaw);
  elapsed = 0.0f;
  while (elapsed < 0.2f) {
    t.SetLocalRotation(kw::Slerp(yaw, straight, elapsed / 0.2f));
    co_await kw::EndOfFrame{};
    elapsed += kw::Time::deltaTime();
  }
  t.SetLocalRotation(straight);
  // A value of zero or less means the ram ends the drive; a positive one lets the car go on after
  // a short crawl.
  if (value <= 0) {
    IsActive = false;
    kw::Debug::Log("Car Stoped After Ram");
    co_return;
  }
  IsActive = true;
  // The casts drop the fraction, so a speed of 22.5 comes back as 22 after the 1.5 seconds at 2.
  const float speed = static_cast<float>(static_cast<int>(Carspeed));
  Carspeed = 2.0f;
  co_await kw::WaitForSeconds{1.5f};
  Carspeed = speed;
}

// The push is straight ahead, 10 units in 0.2 seconds without a turn, and the car drives itself
// again afterwards.
kw::Coroutine AIController::LerpOnRamEnemy() {
  IsActive = false;
  auto& t = transform();
  const kw::Vec3 p = t.position();
  const kw::Vec3 goal = p + kw::Vec3(0, 0, 10);
  float elapsed = 0.0f;
  while (elapsed < 0.2f) {
    t.SetPosition(kw::Lerp(p, goal, elapsed / 0.2f));
    co_await kw::EndOfFrame{};
    elapsed += kw::Time::deltaTime();
  }
  t.SetPosition(goal);
  IsActive = true;
}

// Release depends on the kind of car. The patrol car changes lane and gets back the forward ray
// that LerpPullOver switched off. For the runaway, release means being caught, so it is handed to
// ChaseAIManager::OnCaught. Any other car leaves through LerpLetGo with its box collider off.
void AIController::_OnLetGo() {
  if (_carType == CarType::PoliceCar) {
    changeLaneOnly();
    _ForwardRaycast = true;
    return;
  }
  if (_carType == CarType::ChaseCar) {
    if (auto* chase = GetComponent<ChaseAIManager>()) chase->OnCaught();
    return;
  }
  IsActive = false;
  StartCoroutine("LerpLetGo", LerpLetGo());
  SetBoxColliderEnabled(false);
}

kw::Coroutine AIController::LerpLetGo() {
  auto& t = transform();
  const kw::Vec3 p = t.position();
  const kw::Vec3 goal = p + kw::Vec3(0, 0, 10);
  const kw::Quat r0 = t.rotation();
  const kw::Vec3 e = kw::EulerAngles(r0);
  // The 20 degrees are added to the current yaw, so the car swings away from whatever heading it
  // stopped at.
  const kw::Quat turned = kw::Euler(e.x, e.y + 20.0f, e.z);
  float elapsed = 0.0f;
  while (elapsed < 0.2f) {
    t.SetRotation(kw::Slerp(r0, turned, elapsed / 0.2f));
    t.SetPosition(kw::Lerp(p, goal, elapsed / 0.2f));
    co_await kw::EndOfFrame{};
    elapsed += kw::Time::deltaTime();
  }
  t.SetRotation(turned);
  t.SetPosition(goal);
  _ForwardRaycast = false;
  IsActive = false;
}
