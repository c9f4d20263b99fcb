#pragma once
// The scanner on the waiting patrol car: a beam the player swings over the road with the
// joystick while a finger is down (its yaw kept within 240-290 degrees), which fills the speed
// meter of the car it rests on and ends on that car. The first rewarded car it touches in a level
// opens a short half-speed view of that car with a reward button. Also owns the siren, the tyre
// spin and the end of a bump.
#include <vector>

#include "engine_api/Coroutine.h"
#include "engine_api/GameObject.h"
#include "engine_api/FieldSink.h"
#include "engine_api/Object.h"
#include "engine_api/Physics.h"
#include "engine_api/Render.h"
#include "frame/SceneSingleton.h"

class RotateTyres;
class TrafficManager_Cs;

class PlayerController_CS : public SceneSingleton<PlayerController_CS> {
 public:
  kw::Ref<kw::GameObject> _MainRaycast;
  kw::Ref<kw::LineRenderer> _LineRenderer;
  kw::Ref<TrafficManager_Cs> _TrafficManager;
  float raycastDistance = 10.0f;
  float sensitivity = 1.0f;
  bool isRayEnabled = true;
  float inputX = 0;
  float rotationX = 0;
  kw::Ref<kw::Rigidbody> _Rb;
  bool isBodyMoving = false;
  bool once = true;  // the rewarded-car view is still to come in this level
  kw::Ref<kw::GameObject> policeSiren;
  std::vector<kw::Ref<RotateTyres>> _CarTyres;
  int tutorialLayer = 0;  // layer mask the beam passes through

  static constexpr float kMinYaw = 240.0f, kMaxYaw = 290.0f;
  static constexpr float kRewardedTimeScale = 0.5f;
  static constexpr int kRewardedViewMs = 4000;

  // The drawn beam: where it starts and where it ends (on the car it hits).
  void ShowFields(kw::FieldSink& f) const override {
    f("isRayEnabled", isRayEnabled);
    f("rotationX", rotationX);
    if (kw::LineRenderer* line = _LineRenderer.Get()) {
      f("beamStart", line->start);
      f("beamEnd", line->end);
      f("beamShown", line->gameObject().activeInHierarchy());
    }
  }

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void StartTyreRotation();
  void StopTyreRotation();
  void LerpRewardedCam(kw::Ref<kw::GameObject> target);
  // Shows or hides the beam's line (the pull-over hides it; the reset shows it).
  void ShowBeam(bool on);
  // What the beam rests on now (null when it ends in the air).
  kw::GameObject* BeamTarget() const { return beamTarget_.Get(); }

 private:
  kw::Task RewardedView(kw::Ref<kw::GameObject> target);
  void SetTyres(bool on);
  kw::Ref<kw::GameObject> beamTarget_;
  bool rewardedViewRunning_ = false;
};
