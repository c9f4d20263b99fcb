/*
 * Moves in LateUpdate, so it uses the position the parent reached in this frame's Update.
 */
#include "patrol/FollowScript.h"

#include "engine_api/Transform.h"

void FollowScript::LateUpdate() {
  if (auto* parent = parentTransform.Get()) transform().SetPosition(parent->transform().position() + offset);
}
