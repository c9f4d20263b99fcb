#pragma once
// The parts of a patrol car that the camera, the garage and the enforcement flow use: camera
// points, the outside body and the cockpit, the siren lights and the wheels.
#include <vector>

#include "engine_api/GameObject.h"
#include "engine_api/Object.h"
#include "frame/SceneSingleton.h"
#include "patrol/RotateTyres.h"

class PlayerComponents : public SceneSingleton<PlayerComponents> {
 public:
  kw::Ref<kw::GameObject> _CameraLookAt;
  kw::Ref<kw::GameObject> _CameraLookAtTarget;
  kw::Ref<kw::GameObject> _CameraInteriorPos;
  kw::Ref<kw::GameObject> _CamUpgradeView;
  kw::Ref<kw::GameObject> _CarComponents;
  kw::Ref<kw::GameObject> _CarInterior;
  std::vector<kw::Ref<kw::GameObject>> mySirens;
  std::vector<kw::Ref<RotateTyres>> rightSideTyres;

  // The record of the car in play (see PlayerMovement::Active).
  static PlayerComponents* Active();

  // Flashes the shown siren and plays the siren on the music channel (or stops it).
  void PoliceSiren(bool state);
};
