#pragma once
// Drives every car on the patrol road, the patrol car included: straight ahead at `Carspeed`,
// lane from the lane markers it passes, a look-ahead ray that triggers a lane change or a
// slow-down, the patrol car's race boost, and the scripted manoeuvres of an encounter (following
// a scanned car, pulling over, ramming, releasing).
#include <string>
#include <vector>

#include "engine_api/FieldSink.h"
#include "engine_api/Component.h"
#include "engine_api/Coroutine.h"
#include "engine_api/GameObject.h"
#include "engine_api/Math.h"
#include "engine_api/Object.h"
#include "patrol/CarType.h"
#include "patrol/LaneManager.h"
#include "patrol/TotalLanes.h"

namespace kw {
class Outline;
}

class AIController : public kw::Component {
 public:
  enum class LaneType { right = 0, left = 1, mid1 = 2, mid2 = 3 };

  kw::Ref<LaneManager> _laneManager;
  LaneType _laneType = LaneType::right;
  CarType _carType = CarType::TrafficCar;
  bool _PoliceInTraffic = false;
  float Carspeed = 20.0f;
  float OriginalSpeed = 20.0f;
  float _XPos = -4.5f;  // signed: from the right lane towards the left is +_XPos
  float _TargetFollowDistance = 8.0f;
  bool _UseRayCast = true;
  kw::Ref<kw::GameObject> Forward;
  std::vector<kw::Ref<kw::GameObject>> Right;
  std::vector<kw::Ref<kw::GameObject>> Left;
  float raycastDistance = 12.0f;
  float DirectionRaycastDistance = 10.0f;
  float _ForwardRayDelay = 3.0f;
  kw::Ref<kw::Outline> _outline;
  kw::Ref<kw::GameObject> headlights;
  bool _ForwardRaycast = true;
  bool IsActive = true;
  std::string trafficTag = "TrafficCar";
  bool racePressed = false;
  int rayDistance = 0;

  void ShowFields(kw::FieldSink& f) const override {
    f("Carspeed", Carspeed);
    f("OriginalSpeed", OriginalSpeed);
    f("_laneType", _laneType);
    f("_XPos", _XPos);
    f("_carType", _carType);
    f("IsActive", IsActive);
    f("racePressed", racePressed);
  }

  void OnEnable() override;
  void Start() override;
  void FixedUpdate() override;
  void OnTriggerStay(kw::Collider& other) override;

  // Driving.
  void changeLane(LaneType lane, TotalLanes lanenumber);
  void changeLaneOnly();
  bool checkPath(const std::vector<kw::Ref<kw::GameObject>>& rayorigin);
  float checkMultiplePath(const std::vector<kw::Ref<kw::GameObject>>& right,
                          const std::vector<kw::Ref<kw::GameObject>>& left);
  void LaneChanged(float XPos);
  kw::Coroutine ChangeLaneLerp(float x, int rotation, bool activeState);
  kw::Coroutine StartRayCast();
  void LanePositionCheck();
  kw::Coroutine SetLaneBack(float x, float time);
  void SetCarIdle(float speed);
  void ResetIdleState();
  LaneType checklane() const { return _laneType; }
  void SpeedLerp(kw::GameObject& hit);
  kw::Coroutine LerpSpeed(float speed);
  void RacePressed();
  void RaceUnpressed();
  kw::Coroutine LerpRace(int value);

  // Chase reactions.
  void CarChase();
  void CarChaseEnd();

  // Scripted manoeuvres of an encounter.
  void SwitchtoTargetCarLane(AIController& target);
  kw::Coroutine TargetLaneLerp(float x, int rotation, kw::Ref<AIController> target);
  void LerpToTarget(float x, int rotation, AIController& target);
  void _OnPullOver();
  kw::Coroutine LerpPullOver(float x, int rotation, int Z);
  void _OnRam(int value, AIController* _target);
  kw::Coroutine LerpOnRam(kw::Ref<kw::GameObject> x, int value, int rotation);
  kw::Coroutine LerpOnRamEnemy();
  void _OnLetGo();
  kw::Coroutine LerpLetGo();

  // The x of a lane's centre on the three-lane road.
  static float LaneCentre(LaneType lane);

 private:
  void ResetOnActivation();
  void SetBoxColliderEnabled(bool on);
  void SetOutline(bool on);
  void PlayCarAnimation(const std::string& clip);
  kw::Quat YawRotation(const kw::Quat& from, float yaw) const;
  bool ForwardRayHitsCar(kw::GameObject** hitObject);
};
