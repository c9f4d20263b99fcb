/*
 * Recomputes the vertical angle in each LateUpdate from the camera's aspect and the two configured
 * angles, so nothing carries over between frames.
 */
#include "presentation/TallScreenView.h"

#include <algorithm>
#include <cmath>

#include "engine_api/Camera.h"
#include "engine_api/GameObject.h"

float TallScreenView::VerticalFov(float baseFov, float minHorizontalFov, float aspect) {
  // Written as a negation so that a NaN aspect also falls back to the base angle.
  if (!(aspect > 0.0f)) return baseFov;
  // The tangents of the half angles scale with the aspect: 50 degrees across at aspect 0.5 needs 2
  // * atan(0.466 / 0.5), about 86 degrees, which beats a base of 55. At aspect 1 it needs only 50,
  // so 55 stands.
  const float halfAcross = glm::radians(minHorizontalFov) * 0.5f;
  const float needed = glm::degrees(2.0f * std::atan(std::tan(halfAcross) / aspect));
  return std::max(baseFov, needed);
}

void TallScreenView::LateUpdate() {
  if (auto* cam = gameObject().GetComponent<kw::Camera>())
    cam->fieldOfView = VerticalFov(baseFov, minHorizontalFov, cam->aspect());
}
