#include "desktop/LevelOfDetail.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "desktop/models/ModelLibrary.h"

namespace kw::desktop {
namespace {
// Pixels per metre at 1 m of the reference camera: 720 pixels over a 60-degree field of view.
const float kReferenceZoom = 720.0f / (2.0f * std::tan(glm::radians(30.0f)));
}  // namespace

float LevelOfDetail::FarDistance(ModelFamily family) {
  switch (family) {
    case ModelFamily::Car: return kCarFar;
    case ModelFamily::Person: return kPersonFar;
    default: return std::numeric_limits<float>::infinity();
  }
}

LevelOfDetail::Eye LevelOfDetail::EyeOf(const Vec3& position, float fieldOfViewDeg, float viewportPixelsTall) {
  const float half = glm::radians(std::clamp(fieldOfViewDeg, 1.0f, 179.0f) * 0.5f);
  return {position, viewportPixelsTall / (2.0f * std::tan(half)) / kReferenceZoom};
}

void LevelOfDetail::Aim(const std::vector<Eye>& eyes, float fogEnd) {
  eyes_ = eyes;
  fogEnd_ = fogEnd;
}

float LevelOfDetail::SeenDistance(const Vec3& p) const {
  float nearest = std::numeric_limits<float>::infinity();
  for (const Eye& e : eyes_) nearest = std::min(nearest, glm::distance(p, e.position) / std::max(e.zoom, 1e-3f));
  return nearest;
}

bool LevelOfDetail::BeyondFog(const Vec3& centre, float radius) const {
  if (fogEnd_ <= 0 || eyes_.empty()) return false;
  for (const Eye& e : eyes_)
    if (glm::distance(centre, e.position) - radius <= fogEnd_) return false;
  return true;
}

std::size_t LevelOfDetail::MergedIndices(const Vec3& centre, float radius, std::size_t all, std::size_t outline) const {
  return BeyondFog(centre, radius) ? std::min(outline, all) : all;
}

Detail LevelOfDetail::For(ModelFamily family, const Vec3& centre, float radius) const {
  if (eyes_.empty()) return Detail::Near;
  if (family == ModelFamily::Scenery) return BeyondFog(centre, radius) ? Detail::Silhouette : Detail::Near;
  return SeenDistance(centre) > FarDistance(family) ? Detail::Far : Detail::Near;
}

}  // namespace kw::desktop
