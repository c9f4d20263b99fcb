#pragma once
// The stop-and-search mode's timed glide of an object to a pose: lids opening, the camera moving
// between views, a car driving off, the officers walking across the selection stage.
//
// Once per frame, at the end of the frame, the position moves linearly and the rotation by a
// normalised blend from where the object stood when the glide began towards the target; when the
// time is up the object stands exactly at the target. Time is game time. Several glides may run
// at once on different objects; two on one object both write each frame, the later write winning.
// The glide is a routine of the component that starts it, so it ends with that component's object.
#include "engine_api/Component.h"
#include "engine_api/Coroutine.h"
#include "engine_api/GameObject.h"
#include "engine_api/Math.h"
#include "engine_api/Object.h"

kw::Coroutine LerpToPoseRoutine(float timeReq, kw::Vec3 targetPos, kw::Quat targetRot,
                                kw::Ref<kw::GameObject> target, bool useLocal);

// Starts the glide on `owner`; a target that is gone starts nothing.
kw::CoroutineHandle StartLerpToPose(kw::Component& owner, float timeReq, const kw::Vec3& targetPos,
                                    const kw::Quat& targetRot, kw::GameObject* target,
                                    bool useLocal);
