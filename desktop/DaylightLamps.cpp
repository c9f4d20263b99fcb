/*
 * Thins a lamp list in place, dropping lamps too dim beside the sun or too far from the eye.
 */
#include "desktop/DaylightLamps.h"

namespace kw::desktop {
namespace {

float Luminance(const Vec3& c) { return c.x * 0.3f + c.y * 0.59f + c.z * 0.11f; }

}  // namespace

bool DaylightLamps::Shows(const glm::vec4& lamp, const Vec3& colour, const Vec3& sun, const Vec3& eye) {
  if (Luminance(colour) < kShareOfSun * Luminance(sun)) return false;
  return glm::distance(Vec3(lamp), eye) - lamp.w < kNearMetres;
}

int DaylightLamps::Keep(glm::vec4* pos, Vec3* colour, int count, const Vec3& sun, const Vec3& eye) {
  int kept = 0;
  for (int i = 0; i < count; ++i) {
    if (!Shows(pos[i], colour[i], sun, eye)) continue;
    // The write index never passes i, so no unread lamp is overwritten; entries past the returned
    // count are stale.
    pos[kept] = pos[i];
    colour[kept++] = colour[i];
  }
  return kept;
}

}  // namespace kw::desktop
