/*
 * Moves an object to a pose over several frames, in a coroutine run by the owner component. The
 * target is held as a Ref and tested on each pass, so the move ends quietly if the object goes.
 */
#include "stop_search/LerpToPose.h"

#include "engine_api/Time.h"
#include "engine_api/Transform.h"

namespace {
void Place(kw::Transform& t, const kw::Vec3& p, const kw::Quat& r, bool local) {
  if (local) {
    t.SetLocalPosition(p);
    t.SetLocalRotation(r);
  } else {
    t.SetPositionAndRotation(p, r);
  }
}
}  // namespace

kw::Coroutine LerpToPoseRoutine(float timeReq, kw::Vec3 targetPos, kw::Quat targetRot,
                                kw::Ref<kw::GameObject> target, bool useLocal) {
  if (!target) co_return;
  kw::Transform& t0 = target->transform();
  // Read once, so k keeps measuring from the same start, in the same space as the target pose.
  const kw::Vec3 startPos = useLocal ? t0.localPosition() : t0.position();
  const kw::Quat startRot = useLocal ? t0.localRotation() : t0.rotation();
  float elapsed = 0.0f;
  while (elapsed < timeReq) {
    if (!target) co_return;
    const float k = kw::Mathf::Clamp01(elapsed / timeReq);
    Place(target->transform(), startPos + (targetPos - startPos) * k,
          kw::Nlerp(startRot, targetRot, k), useLocal);
    elapsed += kw::Time::deltaTime();
    co_await kw::EndOfFrame{};
  }
  // The loop ends without placing k = 1, so this lands exactly on the target; a timeReq of 0 skips
  // the loop and jumps here at once.
  if (target) Place(target->transform(), targetPos, targetRot, useLocal);
}

kw::CoroutineHandle StartLerpToPose(kw::Component& owner, float timeReq, const kw::Vec3& targetPos,
                                    const kw::Quat& targetRot, kw::GameObject* target,
                                    bool useLocal) {
  if (!target) return {};
  return owner.StartCoroutine(
      LerpToPoseRoutine(timeReq, targetPos, targetRot, kw::Ref<kw::GameObject>(target), useLocal));
}
