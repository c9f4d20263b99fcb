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

void LevelOfDetail::Aim(const std::vector<Eye>& eyes, float fogEnd, float fogSky) {
  eyes_ = eyes;
  fogEnd_ = fogEnd;
  fogSkyRise_ = fogSky < 0 ? -1.0f : fogSky / std::sqrt(std::max(1.0f - fogSky * fogSky, 1e-6f));
  fogSkyAngle_ = fogSky < 0 ? -1.0f : std::asin(std::min(fogSky, 1.0f));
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

bool LevelOfDetail::UnderFogSky(const Vec3& lo, const Vec3& hi) const {
  if (fogSkyRise_ < 0 || eyes_.empty()) return false;
  for (const Eye& e : eyes_) {
    // The box rises highest over an eye at its top, where it comes nearest across the ground.
    const float rise = hi.y - e.position.y;
    const float dx = std::max({lo.x - e.position.x, e.position.x - hi.x, 0.0f});
    const float dz = std::max({lo.z - e.position.z, e.position.z - hi.z, 0.0f});
    if (rise > fogSkyRise_ * std::sqrt(dx * dx + dz * dz)) return false;
  }
  return true;
}

bool LevelOfDetail::UnderFogSky(const Vec3& centre, float radius) const {
  if (fogSkyAngle_ < 0 || eyes_.empty()) return false;
  for (const Eye& e : eyes_) {
    // The sphere reaches highest where its edge stands over its centre as the eye sees them.
    const Vec3 d = centre - e.position;
    const float far = glm::length(d);
    if (far <= radius) return false;
    const float centreAngle = std::atan2(d.y, std::sqrt(d.x * d.x + d.z * d.z));
    if (centreAngle + std::asin(radius / far) > fogSkyAngle_) return false;
  }
  return true;
}

std::size_t LevelOfDetail::MergedIndices(const StaticScenery::Cell& cell, const glm::mat4& parentToWorld,
                                         std::size_t all) const {
  const glm::mat3 lin(parentToWorld);
  const float scale = std::max({glm::length(lin[0]), glm::length(lin[1]), glm::length(lin[2])});
  const Vec3 centre(parentToWorld * glm::vec4(cell.centre, 1.0f));
  if (BeyondFog(centre, cell.radius * scale)) {
    Vec3 lo(std::numeric_limits<float>::infinity()), hi(-std::numeric_limits<float>::infinity());
    for (int k = 0; k < 8; ++k) {
      const Vec3 corner((k & 1) ? cell.hi.x : cell.lo.x, (k & 2) ? cell.hi.y : cell.lo.y, (k & 4) ? cell.hi.z : cell.lo.z);
      const Vec3 p(parentToWorld * glm::vec4(corner, 1.0f));
      lo = glm::min(lo, p);
      hi = glm::max(hi, p);
    }
    return UnderFogSky(lo, hi) ? 0 : std::min(cell.outlineIndices, all);
  }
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
  if (family == ModelFamily::Scenery) {
    if (!BeyondFog(centre, radius)) return Detail::Near;
    return UnderFogSky(centre, radius) ? Detail::Hidden : Detail::Silhouette;
  }
  return SeenDistance(centre) > FarDistance(family) ? Detail::Far : Detail::Near;
}

}  // namespace kw::desktop
