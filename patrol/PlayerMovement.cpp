/*
 * Turns pointer input into radar aim or sideways steering, chosen by two flags. While _CanControl
 * is set, Update aims the radar and returns before the steering code; with it clear, steering runs
 * only if isCarChase is set. The chase start event switches to steering, and CarChaseEnd raises
 * its own event and switches back. Trigger contacts are handled in both modes.
 */
#include "patrol/PlayerMovement.h"

#include "engine_api/Input.h"
#include "engine_api/Physics.h"
#include "engine_api/Time.h"
#include "engine_api/Transform.h"
#include "patrol/AIController.h"
#include "patrol/ChaseAIManager.h"
#include "patrol/EnvironmentManager.h"
#include "patrol/LevelScript.h"
#include "patrol/RaycastMain.h"
#include "patrol/ScanManager.h"
#include "patrol_hud/UIController.h"
#include "patrol_hud/UIManager.h"
#include "presentation/SoundManager.h"

PlayerMovement* PlayerMovement::Active() {
  PlayerMovement* cached = Instance();
  if (cached && cached->gameObject().activeInHierarchy()) return cached;
  if (auto* level = LevelScript::Instance(); level && level->_Player)
    if (auto* onCar = level->_Player->GetComponent<PlayerMovement>()) return onCar;
  return cached;
}

void PlayerMovement::OnEnable() { Listen(ChaseAIManager::CarChaseStart(), [this] { CarChase(); }); }

// Brings an angle into -180 to 180 so that it can be clamped around zero. A yaw of 350 becomes -10
// and stays inside the -15 to 15 limit, where a plain clamp would throw it to 15.
float PlayerMovement::NormalizedAngle(float angle) {
  while (angle > 180.0f) angle -= 360.0f;
  while (angle < -180.0f) angle += 360.0f;
  return angle;
}

void PlayerMovement::Update() {
  if (_CanControl) {
    auto* radar = _RaycastMain.Get();
    if (kw::Input::pointerHeld() && radar) {
      inputX = kw::Input::GetAxis("Mouse XInvactor");
      inputY = kw::Input::GetAxis("Mouse YInvactor");
      const kw::Vec3 e = radar->transform().localEulerAngles();
      rotationX = NormalizedAngle(e.y + inputX * sensitivity);
      rotationY = NormalizedAngle(e.x) - inputY * sensitivity;
      // A fast drag up or to the right drops the target and brings the line back.
      if (inputY > 2.0f || inputX > 2.0f) {
        NullTarget();
        if (auto* scanner = _RaycastMainComponent.Get(); scanner && !scanner->LineVisible()) {
          scanner->SetLineVisible(true);
          scanner->isRayEnabled = true;
        }
      }
    }
    // The limits and the write below also run without a held pointer, so the radar is put back to
    // the stored angles on each controlled frame.
    rotationX = kw::Mathf::Clamp(rotationX, -15.0f, 15.0f);
    rotationY = kw::Mathf::Clamp(rotationY, 1.0f, 6.0f);
    if (radar) radar->transform().SetLocalEulerAngles(kw::Vec3(rotationY, rotationX, 0));
    return;
  }
  if (!isCarChase) return;
  inputX2 = kw::Input::GetAxis("Mouse XInvactor");
  auto& t = transform();
  const kw::Vec3 p = t.position();
  PosX = kw::Mathf::Clamp(p.x + inputX2, -17.0f, -8.0f);
  // The weight is capped at 1: with the default 50, a 0.01 s frame covers half the way and a frame
  // of 0.02 s or more reaches PosX at once.
  t.SetPosition(kw::Lerp(p, kw::Vec3(PosX, p.y, p.z), kw::Mathf::Clamp01(kw::Time::deltaTime() * JSsenstivity)));
  if (auto* wheel = steer.Get()) {
    const kw::Vec3 e = wheel->transform().localEulerAngles();
    // The wheel's roll follows the input, so an input of 1 aims for -20 degrees and no input
    // brings it back to 0.
    const kw::Quat goal = kw::Euler(e.x, e.y, inputX2 * -20.0f);
    wheel->transform().SetLocalRotation(kw::Nlerp(wheel->transform().localRotation(), goal, kw::Time::deltaTime() * 10.0f));
  }
}

void PlayerMovement::OnTriggerEnter(kw::Collider& other) {
  kw::GameObject& go = other.gameObject();
  if (go.tag == "NewPatch") {
    if (auto* env = EnvironmentManager::Instance()) env->ShiftPatch();
  } else if (go.tag == "TrafficCar") {
    if (auto* sound = SoundManager::Instance()) sound->PlayEffectSound(sound->carHit);
    auto* scan = ScanManager::Instance();
    if (scan) scan->OnHit(go);
    if (isCarChase && scan && scan->_AIPlayerController) scan->_AIPlayerController->SpeedLerp(go);
  }
}

void PlayerMovement::NullTarget() {
  if (auto* scanner = _RaycastMainComponent.Get()) scanner->NullTarget();
  // Control returns even if the radar had nothing to drop. ScanManager takes it away when a scan
  // completes and relies on this call to restore it.
  _CanControl = true;
}

void PlayerMovement::CarChase() {
  _CanControl = false;
  isCarChase = true;
  if (auto* ui = UIManager::Instance(); ui && ui->JoyStick) ui->JoyStick->SetActive(true);
  HitCount = 0;
}

void PlayerMovement::CarChaseEnd() {
  // The event goes out before the flags below change, so isCarChase is still set at this point.
  OnCarChaseEnd().Invoke();
  // The chase's slow motion ends with the chase, whether it was won, lost or never accepted.
  kw::Time::SetTimeScale(1.0f);
  if (auto* sound = SoundManager::Instance()) sound->PlayMusic(sound->menuMusic);
  _CanControl = true;
  isCarChase = false;
  if (auto* ui = UIManager::Instance(); ui && ui->JoyStick) ui->JoyStick->SetActive(false);
  if (auto* hud = UIController::Instance(); hud && hud->touchPad) hud->touchPad->SetActive(true);
  SetRotation();
}

// Centres the yaw only; the tilt in rotationY is kept.
void PlayerMovement::SetRotation() {
  rotationX = 0.0f;
  if (auto* radar = _RaycastMain.Get()) radar->transform().SetLocalEulerAngles(kw::Vec3(rotationY, 0, 0));
}

void PlayerMovement::_Hit(int value) {
  HitCount = value;
  // Three hits are survived and the fourth ends the chase. CarChase sets the count back to 0.
  if (HitCount > 3) CarChaseEnd();
}
