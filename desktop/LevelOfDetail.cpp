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

std::size_t LevelOfDetail::MergedIndices(const StaticScenery::Cell& cell, const glm::mat4& parentToWorld,
                                         std::size_t all) const {
  const glm::mat3 lin(parentToWorld);
  const float scale = std::max({glm::length(lin[0]), glm::length(lin[1]), glm::length(lin[2])});
  const Vec3 centre(parentToWorld * glm::vec4(cell.centre, 1.0f));
  if (BeyondFog(centre, cell.radius * scale)) return std::min(cell.outlineIndices, all);
  // A mirroring parent turns faces inside out; no eye: nothing is known to face away.
  if (eyes_.empty() || glm::determinant(lin) <= 0) return all;
  const glm::mat4 toParent = glm::inverse(parentToWorld);
  // The last facing some eye sees the front of: a face of the box's facing is turned away from
  // an eye when the eye is behind the face's plane wherever in the box the face lies.
  for (int f = 6; f >= 1; --f) {
    const std::size_t end = cell.facingEnd[static_cast<std::size_t>(f)];
    if (end == cell.facingEnd[static_cast<std::size_t>(f - 1)]) continue;  // no face this way
    const Vec3 n = StaticScenery::kFacing[f];
    const float nearest = glm::dot(n, glm::mix(cell.lo, cell.hi, glm::step(Vec3(0), n)));
    for (const Eye& e : eyes_)
      if (glm::dot(n, Vec3(toParent * glm::vec4(e.position, 1.0f))) >= nearest - 1e-3f) return std::min(end, all);
  }
  return std::min(cell.facingEnd[0], all);
}

Detail LevelOfDetail::For(ModelFamily family, const Vec3& centre, float radius) const {
  if (eyes_.empty()) return Detail::Near;
  if (family == ModelFamily::Scenery) return BeyondFog(centre, radius) ? Detail::Silhouette : Detail::Near;
  return SeenDistance(centre) > FarDistance(family) ? Detail::Far : Detail::Near;
}

}  // namespace kw::desktop
