#pragma once
// The patrol car's radar: an aim ray the player swings by dragging, a visible line to where it
// hits, and the lock onto a car when the ray rests on it with a finger held and no swipe.
#include <string>

#include "engine_api/FieldSink.h"
#include "engine_api/GameObject.h"
#include "engine_api/Math.h"
#include "engine_api/Object.h"
#include "engine_api/Render.h"
#include "frame/SceneSingleton.h"

class AIController;

class RaycastMain : public SceneSingleton<RaycastMain> {
 public:
  kw::Ref<kw::GameObject> player;
  kw::Ref<AIController> _AIPlayerController;
  kw::Ref<kw::GameObject> _RaycastMainOrigin;
  kw::Ref<kw::LineRenderer> _LineRenderer;
  float raycastDistance = 10.0f;
  kw::Vec3 offset{0, 1, 0};
  kw::Ref<kw::GameObject> _Target;
  kw::Ref<AIController> _AITargetController;
  bool isRayEnabled = false;
  std::string trafficCarTag = "TrafficCar";
  bool gotTarget = false;

  void OnEnable() override;
  void Start() override;
  void FixedUpdate() override;

  void GameStart();
  void CaughtTrafficCar(kw::GameObject& target);
  void NullTarget();
  void CarChase();
  void CarChaseEnd();

  void SetLineVisible(bool on);
  bool LineVisible() const;
  // The beam's state as a tester sees it; "hitPoint" is where the drawn beam ends.
  void ShowFields(kw::FieldSink& f) const override;
};
