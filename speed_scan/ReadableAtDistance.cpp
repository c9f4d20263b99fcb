#include "speed_scan/ReadableAtDistance.h"

#include <algorithm>

#include "engine_api/Camera.h"
#include "engine_api/Transform.h"

void ReadableAtDistance::LateUpdate() {
  const kw::Camera* cam = kw::Camera::main();
  if (!cam) return;
  const float distance = glm::length(transform().position() - cam->transform().position());
  const float growth = std::clamp(distance / nearDistance, 1.0f, maxGrowth);
  transform().SetLocalScale(baseScale * growth);
}
