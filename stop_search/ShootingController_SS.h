#pragma once
// The shoot-out of a shooting level: opening the trunk sets off an armed suspect by the van, who
// fires every half second while the officer (in the outfit the player chose) takes cover. The
// player drags the crosshair onto the suspect (a drag to the right moves it left, as if turning
// the officer's aim) and holds it there for 2 s; the officer fires, the suspect falls and the
// level completes, with no verdict to take.
#include <vector>

#include "engine_api/Animation.h"
#include "engine_api/Component.h"
#include "engine_api/GameObject.h"
#include "engine_api/Object.h"
#include "engine_api/World.h"

class ShootingController_SS : public kw::Component {
 public:
  kw::Ref<kw::GameObject> van;
  kw::Ref<kw::GameObject> crosshair;
  kw::Ref<kw::Animator> shooterVan;
  kw::Ref<kw::GameObject> gunFireVFX;
  kw::Ref<kw::GameObject> shootingCamPos;
  kw::Ref<kw::GameObject> rotateTutorial;
  float sensitivity = 0.01f;
  float xLimMin = -8.78f, xLimMax = -7.9f, yLimMin = -34.49f, yLimMax = -33.16f;
  float zVal = 0.0f;
  std::vector<kw::Ref<kw::Animator>> policeShooters;
  kw::Ref<kw::GameObject> policeShooterFireVfx;
  float inputX = 0, inputY = 0, positionX = 0, positionY = 0;
  float rotationX = 0, rotationY = 0;  // held, not read
  bool once = false;

  static bool& startAiming() { return kw::World::Current().Statics<Shared>().startAiming; }

  void OnEnable() override;
  void Update() override;
  void OnTrunkOpened();
  void OnAimComplete();

 private:
  struct Shared {
    bool startAiming = false;
  };
  kw::Animator* Shooter();
  kw::Task UnderFire();
  kw::Task FireBack();
};
