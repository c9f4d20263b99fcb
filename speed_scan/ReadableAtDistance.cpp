#include "speed_scan/ReadableAtDistance.h"

#include <algorithm>

#include "engine_api/Camera.h"
#include "engine_api/Transform.h"

void ReadableAtDistance::LateUpdate() {
  const kw::Camera* cam = kw::Camera::main();
  if (!cam) return;
  const kw::Vec3 toCamera = cam->transform().position() - transform().position();
  const float distance = glm::length(toCamera);
  const float growth = std::clamp(distance / nearDistance, 1.0f, maxGrowth);
  transform().SetLocalScale(baseScale * growth);
  // Upright: only the heading follows the camera, so the sign never tips over a car below it.
  const kw::Vec3 flat(toCamera.x, 0.0f, toCamera.z);
  if (faceCamera && glm::length(flat) > 1e-3f) transform().SetRotation(kw::LookRotation(flat));
}
