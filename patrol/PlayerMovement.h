#pragma once
// The player's hands on the patrol car: dragging swings and tilts the radar, a fast drag drops
// the target; in a chase the joystick steers the car sideways between the outer lanes. Also the
// patrol car's contacts with road markers and other cars.
#include "engine_api/Event.h"
#include "engine_api/GameObject.h"
#include "engine_api/Object.h"
#include "engine_api/World.h"
#include "frame/SceneSingleton.h"

class RaycastMain;

class PlayerMovement : public SceneSingleton<PlayerMovement> {
 public:
  kw::Ref<RaycastMain> _RaycastMainComponent;
  kw::Ref<kw::GameObject> _RaycastMain;
  float sensitivity = 0.6f;
  int JSsenstivity = 50;
  kw::Ref<kw::GameObject> steer;
  bool _CanControl = false;
  bool isCarChase = false;
  int HitCount = 0;
  float inputX = 0, inputY = 0, rotationX = 0, rotationY = 3, inputX2 = 0, PosX = 0;

  // Raised when a chase ends (the static event of the same name; the method below raises it).
  static kw::Event<>& OnCarChaseEnd() { return kw::World::Current().Statics<Statics>().carChaseEnd; }

  // The copy on the car in play. The remembered scene instance can be a car the garage has
  // since switched off, so fall back to the level's patrol car.
  static PlayerMovement* Active();

  void OnEnable() override;
  void Update() override;
  void OnTriggerEnter(kw::Collider& other) override;

  void NullTarget();
  void CarChase();
  void CarChaseEnd();
  void SetRotation();
  int _Hit() const { return HitCount; }
  void _Hit(int value);
  static float NormalizedAngle(float angle);

 private:
  struct Statics {
    kw::Event<> carChaseEnd;
  };
};
