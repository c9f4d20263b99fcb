/*
 * Moves the camera in two ways: timed glides run as coroutines, and Update follows the patrol car
 * while isPlayerMoving is set. Both write the same transform, and a new glide does not end an
 * older one, so callers stop the moves or clear the flag before they switch.
 */
#include "speed_scan/CameraFollow_CS.h"

#include <cmath>

#include "engine_api/Debug.h"
#include "engine_api/Time.h"
#include "engine_api/Transform.h"

void CameraFollow_CS::LerpCamFunction(const kw::Ref<kw::GameObject>& target, float t1, float t2,
                                      bool movement) {
  if (!target) return;
  _CurrentTarget = target;
  const kw::Transform& to = target->transform();
  // The target's pose is copied at the call, so a target that moves afterwards is not followed.
  StartCoroutine(Move(to.position(), to.rotation(), t1, t2, movement));
}

void CameraFollow_CS::StopMoves() { StopAllCoroutines(); }

kw::Coroutine CameraFollow_CS::Move(kw::Vec3 toPos, kw::Quat toRot, float t1, float t2, bool movement) {
  const kw::Vec3 fromPos = transform().position();
  const kw::Quat fromRot = transform().rotation();
  if (movement) {
    for (float t = 0; t < t1; t += kw::Time::deltaTime()) {
      // With t1 at 0.8 seconds, 0.2 seconds in gives a fraction of 0.25. t2 plays no part in a
      // joint move.
      const float f = t1 > 0 ? t / t1 : 1.0f;
      transform().SetLocalPosition(kw::Lerp(fromPos, toPos, f));
      transform().SetLocalRotation(kw::Nlerp(fromRot, toRot, f));
      co_await kw::EndOfFrame{};
    }
    transform().SetLocalPosition(toPos);
    transform().SetLocalRotation(toRot);
    kw::Debug::Log("Movement Together");
    co_return;
  }
  for (float t = 0; t < t1; t += kw::Time::deltaTime()) {
    transform().SetLocalPosition(kw::Lerp(fromPos, toPos, t1 > 0 ? t / t1 : 1.0f));
    co_await kw::EndOfFrame{};
  }
  for (float t = 0; t < t2; t += kw::Time::deltaTime()) {
    transform().SetLocalRotation(kw::Nlerp(fromRot, toRot, t2 > 0 ? t / t2 : 1.0f));
    co_await kw::EndOfFrame{};
  }
  kw::Debug::Log("Movement seperate");
  // The last step of each loop falls short of the target, so the exact pose is set at the end.
  transform().SetLocalPosition(toPos);
  transform().SetLocalRotation(toRot);
}

// Cuts to the record view without a glide. A move still running would overwrite the pose on its
// next step.
void CameraFollow_CS::setPullOverCam() {
  if (!_AfterPullOver) return;
  transform().SetPositionAndRotation(_AfterPullOver->transform().position(),
                                     _AfterPullOver->transform().rotation());
}

void CameraFollow_CS::Update() {
  if (!isPlayerMoving || !_Player) return;
  const kw::Vec3 car = _Player->transform().position();
  // Each frame closes half of the remaining gap to the offset spot: 8 units become 4, then 2.
  transform().SetPosition(kw::Lerp(transform().position(), car + offset, 0.5f));
  const kw::Quat q = transform().rotation();
  const kw::Vec3 delta = car - transform().position();
  const float a = std::atan2(delta.y, delta.x) * kw::Mathf::Rad2Deg;
  transform().SetRotation(kw::Nlerp(q, kw::Euler(q.x + 7.0f, a - 20.0f, q.z), 0.5f));
}
