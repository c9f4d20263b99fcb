/*
 * Drags the scanner by adding scaled pointer movement to its local position in every update while
 * the pointer is held.
 */
#include "stop_search/BodySearchScanner.h"

#include "engine_api/Input.h"
#include "engine_api/Math.h"
#include "engine_api/Transform.h"

void BodySearchScanner::Update() {
  if (!kw::Input::pointerHeld()) return;
  inputX = kw::Input::GetAxis("Mouse XInvactor");
  inputY = kw::Input::GetAxis("Mouse YInvactor");
  const kw::Vec3 local = transform().localPosition();
  // The horizontal axis drives local z, though the result is kept in positionX.
  positionX = kw::Mathf::Clamp(local.z + inputX * sensitivity, kMinZ, kMaxZ);
  positionY = kw::Mathf::Clamp(local.y + inputY * sensitivity, kMinY, kMaxY);
  transform().SetLocalPosition({kDepthX, positionY, positionX});
  if (!tutorialOff) {
    if (kw::GameObject* sign = tutorialSign.Get()) sign->SetActive(false);
    tutorialOff = true;
  }
}
