/*
 * Swings the scan beam, casts it each frame and passes time on the hit car to that car's speed
 * meter. Update first turns the beam, then casts along the new direction, then writes the line's
 * two ends, so the drawn beam matches what was scanned in that frame. The rewarded view runs
 * beside this as a timed task and shares the global time scale with the tutorial and pauses, so it
 * restores normal speed after checking that its own value is still set.
 */
#include "speed_scan/PlayerController_CS.h"

#include "engine_api/Input.h"
#include "engine_api/Math.h"
#include "engine_api/Time.h"
#include "engine_api/Transform.h"
#include "patrol/RotateTyres.h"
#include "speed_scan/CameraFollow_CS.h"
#include "speed_scan/TrafficAI_Cs.h"
#include "speed_scan/TrafficManager_Cs.h"
#include "speed_scan/UIManager_CS.h"

void PlayerController_CS::Start() {
  if (_MainRaycast && _LineRenderer) {
    const kw::Transform& beam = _MainRaycast->transform();
    _LineRenderer->start = beam.position();
    // Draws the beam at full length until the first Update has a hit to end it on.
    _LineRenderer->end = beam.position() + beam.forward() * raycastDistance;
  }
  if (!_Rb) _Rb = GetComponent<kw::Rigidbody>();
  _TrafficManager = TrafficManager_Cs::Instance();
  once = true;
}

void PlayerController_CS::ShowBeam(bool on) {
  if (_LineRenderer) _LineRenderer->gameObject().SetActive(on);
}

void PlayerController_CS::Update() {
  kw::GameObject* beamObject = _MainRaycast.Get();
  if (!beamObject) return;
  kw::Transform& beam = beamObject->transform();
  if (isRayEnabled && kw::Input::pointerHeld()) {
    if (_LineRenderer && !_LineRenderer->gameObject().activeSelf()) ShowBeam(true);
    inputX = kw::Input::GetAxis("Mouse XInvactor");
    rotationX = kw::Mathf::Clamp(beam.localEulerAngles().y + inputX * sensitivity, kMinYaw, kMaxYaw);
    beam.SetLocalRotation(kw::Euler(0, rotationX, 0));
  }

  // The target is rebuilt from nothing each frame, so BeamTarget() turns null as soon as the beam
  // leaves a car or is hidden.
  beamTarget_.Reset();
  const bool beamShown = _LineRenderer && _LineRenderer->gameObject().activeInHierarchy();
  const kw::Vec3 origin = beam.position();
  const kw::Vec3 forward = beam.forward();
  kw::Vec3 end = origin + forward * raycastDistance;
  kw::RaycastHit hit;
  // A hidden beam scans nothing: during a stop it must not fill meters or open the gift view.
  if (beamShown && kw::Physics::Raycast(origin, forward, hit, raycastDistance, ~tutorialLayer) &&
      hit.gameObject && hit.gameObject->CompareTag("TrafficCar")) {
    if (auto* car = hit.gameObject->GetComponentInParent<TrafficAI_Cs>()) {
      if (car->_CarType == CarType::RewardedCar && once) {
        once = false;
        kw::Transform& root = car->transform();
        // The second child of the rewarded car is the camera's viewpoint. A car without one still
        // uses up the level's single view, because the flag is cleared first.
        if (root.childCount() > 1) LerpRewardedCam(&root.GetChild(1)->gameObject());
      }
      car->FillerStart();
      beamTarget_ = &car->gameObject();
    }
    end = hit.point;
  }
  if (_LineRenderer) {
    _LineRenderer->start = origin;
    _LineRenderer->end = end;
  }

  // TrafficAI_Cs::OnBump raises this flag along with the camera's isPlayerMoving. Both drop here
  // once the pushed patrol car has come to rest.
  if (isBodyMoving && _Rb && _Rb->velocity() == kw::Vec3(0)) {
    isBodyMoving = false;
    if (CameraFollow_CS* cam = CameraFollow_CS::Instance()) cam->isPlayerMoving = false;
  }
}

void PlayerController_CS::SetTyres(bool on) {
  for (auto& tyre : _CarTyres)
    if (tyre) tyre->SetEnabled(on);
}
void PlayerController_CS::StartTyreRotation() { SetTyres(true); }
void PlayerController_CS::StopTyreRotation() { SetTyres(false); }

void PlayerController_CS::LerpRewardedCam(kw::Ref<kw::GameObject> target) {
  StartAsync(RewardedView(std::move(target)));
}

kw::Task PlayerController_CS::RewardedView(kw::Ref<kw::GameObject> target) {
  UIManager_CS* screen = UIManager_CS::Instance();
  if (screen && screen->_RewardButton) screen->_RewardButton->SetActive(true);
  if (CameraFollow_CS* cam = CameraFollow_CS::Instance()) cam->LerpCamFunction(target, 0.2f, 0.2f, true);
  kw::Time::SetTimeScale(kRewardedTimeScale);
  rewardedViewRunning_ = true;
  co_await kw::Delay{kRewardedViewMs};
  rewardedViewRunning_ = false;
  // Only this view's half speed is undone: a pause that came on meanwhile stays.
  if (kw::Time::timeScale() == kRewardedTimeScale) kw::Time::SetTimeScale(1.0f);
  // Looked up again because the screen may have gone during the four-second wait; the pointer from
  // before it must not be reused.
  screen = UIManager_CS::Instance();
  if (screen && screen->_RewardButton) screen->_RewardButton->SetActive(false);
  if (CameraFollow_CS* cam = CameraFollow_CS::Instance())
    cam->LerpCamFunction(cam->_OriginalPos, 0.3f, 0.3f, true);
}

// The view's wait ends silently with its owner; its half speed must not outlive it.
void PlayerController_CS::OnDestroy() {
  if (rewardedViewRunning_ && kw::Time::timeScale() == kRewardedTimeScale) kw::Time::SetTimeScale(1.0f);
}
