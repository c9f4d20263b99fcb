#pragma once
// The road camera: follows a look point on the patrol car from behind and above, climbs while a
// scanned car is held, and glides into the cockpit when a chase starts.
#include "engine_api/Coroutine.h"
#include "engine_api/GameObject.h"
#include "engine_api/Object.h"
#include "frame/SceneSingleton.h"

class RaycastMain;

class SmoothFollow : public SceneSingleton<SmoothFollow> {
 public:
  kw::Ref<kw::GameObject> _player;
  kw::Ref<kw::GameObject> _Target;
  kw::Ref<RaycastMain> _RaycastMain;
  float distance = 10.0f;
  float height = 5.0f;
  float rotationDamping = 3.0f;
  float heightDamping = 2.0f;
  float x = 1.0f;

  void OnEnable() override;
  void Start() override;
  void LateUpdate() override;

  void CarChase();
  void CarChaseEnd();
  kw::Coroutine LerpCam(kw::Ref<kw::GameObject> target, kw::Ref<kw::GameObject> go);

 private:
  kw::CoroutineHandle lerpCam_;
};
