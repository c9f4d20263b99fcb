/*
 * Steers the camera behind and above the object in _player each frame, and hands it to a coroutine
 * when a chase starts. _player is the switch between the two: while it is set LateUpdate moves the
 * camera, and CarChase clears it so that the glide in LerpCam has the transform to itself.
 * CarChaseEnd stops that glide, detaches the camera and sets _player again from the level's car.
 */
#include "patrol/SmoothFollow.h"

#include "engine_api/Time.h"
#include "engine_api/Transform.h"
#include "patrol/ChaseAIManager.h"
#include "patrol/LevelScript.h"
#include "patrol/PlayerComponents.h"
#include "patrol/PlayerMovement.h"
#include "patrol/RaycastMain.h"

void SmoothFollow::OnEnable() {
  Listen(ChaseAIManager::CarChaseStart(), [this] { CarChase(); });
  Listen(PlayerMovement::OnCarChaseEnd(), [this] { CarChaseEnd(); });
}

void SmoothFollow::Start() { _RaycastMain = RaycastMain::Instance(); }

void SmoothFollow::LateUpdate() {
  auto* followed = _player.Get();
  if (!followed) return;
  auto& cam = transform();
  const float dt = kw::Time::deltaTime();
  const float yaw0 = cam.eulerAngles().y;
  const float y0 = cam.position().y;
  const kw::Vec3 P = followed->transform().position();
  const float targetYaw = followed->transform().eulerAngles().y;
  float yaw = 0.0f;
  float y = 0.0f;
  // While a target is held the camera turns and climbs at half the damping used without one. With
  // height 5 it heads for 10 above the look point while x is 1, then for 5 once the target has
  // come within 25 units and x is 2.
  if (auto* target = _Target.Get()) {
    yaw = kw::Mathf::LerpAngle(yaw0, targetYaw, rotationDamping * dt);
    y = kw::Mathf::Lerp(y0, P.y + height * 2.0f / x, heightDamping * dt);
    if (kw::Distance(P, target->transform().position()) < 25.0f) x = 2.0f;
  } else {
    x = 1.0f;
    yaw = kw::Mathf::LerpAngle(yaw0, targetYaw, rotationDamping * 2.0f * dt);
    y = kw::Mathf::Lerp(y0, P.y + height, heightDamping * 2.0f * dt);
  }
  // Steps back on the level only, since yaw is the sole angle used; the damped height then
  // replaces y.
  kw::Vec3 pos = P - kw::Rotate(kw::Euler(0, yaw, 0), kw::Vec3(0, 0, 1)) * distance;
  pos.y = y;
  cam.SetPosition(pos);
  cam.LookAt(P);
}

void SmoothFollow::CarChase() {
  auto* followed = _player.Get();
  PlayerComponents* car = followed ? followed->GetComponentInParent<PlayerComponents>() : nullptr;
  if (!car) return;
  if (car->_CarInterior) {
    transform().SetParent(&car->_CarInterior->transform());
    car->_CarInterior->SetActive(true);
  }
  if (lerpCam_) StopCoroutine(lerpCam_);
  lerpCam_ = StartCoroutine("LerpCam", LerpCam(car->_CameraInteriorPos, car->_CarComponents));
  _player.Reset();
}

kw::Coroutine SmoothFollow::LerpCam(kw::Ref<kw::GameObject> target, kw::Ref<kw::GameObject> go) {
  auto& cam = transform();
  const kw::Vec3 p0 = cam.localPosition();
  const kw::Quat r0 = cam.localRotation();
  // The cockpit point may sit under another parent than the camera; aim at its pose in the
  // camera's parent space.
  kw::Vec3 p1 = p0;
  kw::Quat r1 = r0;
  if (auto* t = target.Get()) {
    kw::Transform* parent = cam.parent();
    p1 = parent ? parent->InverseTransformPoint(t->transform().position()) : t->transform().position();
    r1 = parent ? glm::inverse(parent->rotation()) * t->transform().rotation() : t->transform().rotation();
  }
  float elapsed = 0.0f;
  while (elapsed < 0.8f) {
    cam.SetLocalPosition(kw::Lerp(p0, p1, kw::Mathf::Clamp01(elapsed / 0.8f)));
    cam.SetLocalRotation(kw::Slerp(r0, r1, elapsed / 0.8f));
    // From 0.6 s on the camera is three quarters of the way in.
    if (elapsed > 0.6f && go) go->SetActive(false);
    elapsed += kw::Time::deltaTime();
    co_await kw::EndOfFrame{};
  }
  // The last step in the loop falls short of 0.8 s, so the exact pose is set here.
  cam.SetLocalPosition(p1);
  cam.SetLocalRotation(r1);
  kw::Time::SetTimeScale(0.3f);
}

void SmoothFollow::CarChaseEnd() {
  // A chase that ends while the camera is still gliding in must not switch slow motion on.
  if (lerpCam_) StopCoroutine(lerpCam_);
  lerpCam_ = {};
  // Detached first, because the interior it was parented to is switched off below.
  transform().SetParent(nullptr, true);
  auto* level = LevelScript::Instance();
  kw::GameObject* playerCar = level ? level->_Player.Get() : nullptr;
  if (!playerCar) return;
  auto* car = playerCar->GetComponent<PlayerComponents>();
  if (!car) return;
  _player = car->_CameraLookAt;
  if (car->_CarInterior) car->_CarInterior->SetActive(false);
  if (car->_CarComponents) car->_CarComponents->SetActive(true);
}
