#pragma once
// One car of the speed-scan road: drives straight ahead at a speed drawn from its speed class,
// swerves into the other lane when a car blocks it, fills its speed meter while the scanner beam
// rests on it, and reacts to being pulled over, spiked or to running into the patrol car.
#include <array>
#include <string>

#include "engine_api/Component.h"
#include "engine_api/Coroutine.h"
#include "engine_api/GameObject.h"
#include "engine_api/FieldSink.h"
#include "engine_api/Math.h"
#include "engine_api/Object.h"
#include "engine_api/Render.h"
#include "patrol/CarType.h"
#include "speed_scan/CarState.h"
#include "speed_scan/SpawnLaneType.h"

class TrafficManager_Cs;
namespace kw {
class Animator;
class Collider;
}  // namespace kw

class TrafficAI_Cs : public kw::Component {
 public:
  kw::Ref<TrafficManager_Cs> _TrafficManager;
  kw::Ref<kw::Animator> _CarAnimator;
  float Carspeed = 25.0f;  // the car moves Carspeed x 0.5 units a second
  float refSepeed = 25.0f;
  // The speed meter above the car: its canvas, the fill bar (scaled along x), the number, the
  // badge and the badge's three looks by speed class.
  kw::Ref<kw::GameObject> SpeedCanvas;
  kw::Ref<kw::GameObject> _SpeedFiller;
  kw::Ref<kw::TextMesh> SpeedText;
  kw::Ref<kw::MeshRenderer> _SpeedBG;
  std::array<kw::Color, 3> _SpeedBGRef{};
  float fillamount = 0.0f;
  bool once = false;  // this activation's scan is complete
  bool isEnabled = false;
  SpawnLaneType _LaneType = SpawnLaneType::mid;
  CarState _CarState = CarState::Good;
  CarType _CarType = CarType::TrafficCar;
  kw::Ref<kw::GameObject> _Canvas;  // the overhead marker
  std::string trafficTag = "TrafficCar";
  kw::Ref<kw::GameObject> _RaycastOrigin;
  float _RaycastDistance = 10.0f;

  // Mood line 3 when a car pulled over too early (40 units or more behind) gets away.
  static constexpr const char* kEarlyPullOverLine = "Too early! The driver saw you coming and sped off.";

  // Speed-class table: the speeds drawn are whole numbers in [min, max).
  static CarState ClassFor(CarType type, bool tutorial);
  static int DrawSpeed(CarState state);

  // Whether the next pull-over targets this car (the car a player sees the stop go to).
  bool IsPullOverTarget() const;
  void ShowFields(kw::FieldSink& f) const override {
    f("isPullOverTarget", IsPullOverTarget());
    f("isEnabled", isEnabled);
    f("once", once);
    f("_LaneType", _LaneType);
    f("_CarType", _CarType);
  }

  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter(kw::Collider& other) override;

  void FillerStart();
  void ChangeLane();
  void CheckCarToDisbale();
  void PullOverCar();
  // The meter's fill as shown (0..1).
  float MeterFill() const;

 private:
  kw::Coroutine Swerve(float d, float turn);
  kw::Coroutine PulledOver();
  kw::Coroutine GetAwaySwerve();
  kw::Coroutine Drive(float speedFactor, std::function<bool()> whileTrue);
  kw::Coroutine RetireOverSpeeder(float afterSeconds);
  kw::Task Bumped();
  kw::Task SpikeStop();
  void Play(const char* state);
  void OnSpike();
  void OnBump();
  float PlayerZ() const;
  float MyZ() const { return transform().position().z; }
  bool bumped_ = false;
};
