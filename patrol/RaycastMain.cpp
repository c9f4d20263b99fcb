/*
 * Casts the aim ray on each physics step, draws it and hands a car it rests on to ScanManager,
 * which starts the scan. The isRayEnabled flag gates the whole step, and gotTarget and _Target
 * together allow one lock at a time. While a target is held, the ray origin turns towards it and
 * the player's AIController is given its speed. NullTarget undoes the lock here and in the classes
 * that share it, and the chase events pause and resume the ray.
 */
#include "patrol/RaycastMain.h"

#include "engine_api/Input.h"
#include "engine_api/Physics.h"
#include "engine_api/Time.h"
#include "engine_api/Transform.h"
#include "patrol/AIController.h"
#include "patrol/ChaseAIManager.h"
#include "patrol/NoPlateRef.h"
#include "patrol/PlayerMovement.h"
#include "patrol/RaycastManager.h"
#include "patrol/ScanManager.h"
#include "patrol/SmoothFollow.h"
#include "patrol_hud/UIController.h"
#include "patrol_hud/UIManager.h"

void RaycastMain::OnEnable() {
  Listen(UIManager::GameStart(), [this] { GameStart(); });
  Listen(ChaseAIManager::CarChaseStart(), [this] { CarChase(); });
  Listen(PlayerMovement::OnCarChaseEnd(), [this] { CarChaseEnd(); });
}

void RaycastMain::Start() { SetLineVisible(false); }

void RaycastMain::SetLineVisible(bool on) {
  if (auto* line = _LineRenderer.Get()) line->SetEnabled(on);
}

bool RaycastMain::LineVisible() const {
  auto* line = _LineRenderer.Get();
  return line && line->enabled();
}

void RaycastMain::GameStart() {
  if (auto* hud = UIController::Instance(); hud && hud->touchPad) hud->touchPad->SetActive(true);
  SetLineVisible(true);
  isRayEnabled = true;
  if (auto* movement = PlayerMovement::Active()) movement->_CanControl = true;
}

void RaycastMain::FixedUpdate() {
  // Following the player and tracking the target stop as well while the ray is disabled.
  if (!isRayEnabled) return;
  if (player) transform().SetPosition(player->transform().position() + offset);
  if (!_RaycastMainOrigin) return;
  auto& origin = _RaycastMainOrigin->transform();
  kw::RaycastHit hit;
  if (kw::Physics::Raycast(origin.position(), origin.forward(), hit, raycastDistance)) {
    if (auto* line = _LineRenderer.Get()) {
      line->start = transform().position();
      line->end = hit.point;
    }
    if (auto* reticle = RaycastManager::Instance()) reticle->GetHitPoint(hit.point);
    auto* movement = PlayerMovement::Active();
    auto* scan = ScanManager::Instance();
    kw::GameObject* go = hit.gameObject;
    // The drag limit of 2.0 matches the one above which PlayerMovement drops the target, so a fast
    // sideways swipe does not lock the car again while it is still going on.
    const bool lockable = go && go->tag == trafficCarTag && movement && movement->_CanControl &&
                          kw::Input::pointerHeld() && kw::Input::GetAxis("Mouse XInvactor") < 2.0f &&
                          !_Target && !(scan && scan->racePressed) && !gotTarget;
    if (lockable) {
      gotTarget = true;
      _Target = go;
      CaughtTrafficCar(*go);
    }
  } else if (auto* line = _LineRenderer.Get()) {
    // On a miss the line is drawn at full length, but the reticle is not moved and stays at the
    // last hit.
    line->start = transform().position();
    line->end = origin.position() + origin.forward() * raycastDistance;
  }
  if (auto* target = _Target.Get()) {
    const kw::Vec3 to = target->transform().position() - origin.position();
    // A target almost at the origin is skipped, because normalising a zero vector gives no usable
    // direction.
    if (glm::length(to) > 0.001f) {
      const kw::Quat look = kw::LookRotation(glm::normalize(to));
      // Each step closes part of the remaining angle: a 0.02 s step gives a weight of 0.2, so the
      // turn slows as it nears the target.
      origin.SetRotation(kw::Slerp(origin.rotation(), look, 10.0f * kw::Time::deltaTime()));
    }
    if (_AITargetController && _AIPlayerController)
      _AIPlayerController->SetCarIdle(_AITargetController->Carspeed);
  }
}

void RaycastMain::CaughtTrafficCar(kw::GameObject& target) {
  if (auto* scan = ScanManager::Instance()) scan->caughtTrafficCar(target);
  _AITargetController = target.GetComponent<AIController>();
}

void RaycastMain::NullTarget() {
  if (!_Target) return;
  gotTarget = false;
  _Target.Reset();
  _AITargetController.Reset();
  // ScanManager keeps its own reference to the car. Clearing it makes TargetGone true, which ends
  // a running ScanMeter on its next pass.
  if (auto* scan = ScanManager::Instance()) scan->_AITargetController.Reset();
  if (_AIPlayerController) _AIPlayerController->ResetIdleState();
  if (auto* camera = SmoothFollow::Instance()) camera->_Target.Reset();
  if (auto* plate = NoPlateRef::Instance(); plate && plate->NoPlateParent)
    plate->NoPlateParent->transform().SetLocalScale(kw::Vec3(0));
}

void RaycastMain::CarChase() {
  SetLineVisible(false);
  isRayEnabled = false;
}

void RaycastMain::CarChaseEnd() {
  if (auto* reticle = RaycastManager::Instance()) reticle->EnableRayElements();
  // _LineRenderer is left as it is here; if it is hidden, the next fast drag in
  // PlayerMovement::Update shows it.
  isRayEnabled = true;
}

void RaycastMain::ShowFields(kw::FieldSink& f) const {
  f("isRayEnabled", isRayEnabled);
  f("gotTarget", gotTarget);
  f("lineVisible", LineVisible());
  f("_Target", _Target);
  if (auto* line = _LineRenderer.Get()) {
    f("rayStart", line->start);
    f("hitPoint", line->end);
  }
}
