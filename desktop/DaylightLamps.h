#pragma once
// Which lamps a frame lights by day. Beside the sun a lamp's pool is faint: it shows only on what
// stands close to the camera (a driver's face under the dome light, the patrol car's own body in
// its siren's glow), never as a pool on the road, which by day is one long face lit per corner.
// Head lights of the traffic ahead would only brighten the far corners of those long faces, a
// shimmer as the cars pass, and each lamp a frame keeps costs the software rasteriser every
// corner of the world, so by day the renderer keeps only the lamps this says show.
//
// Callers may rely on: night (the per-pixel lamp variant) never asks; the lamps kept stay in
// their order, so the nearest-first choice of the eight made before still holds.
#include "engine_api/Math.h"

namespace kw::desktop {

class DaylightLamps {
 public:
  // How near the camera a lamp's pool must come (its centre's distance less its range).
  static constexpr float kNearMetres = 4.0f;
  // How bright beside the sun it must be (luminance of its colour with its intensity).
  static constexpr float kShareOfSun = 0.2f;

  // Whether the lamp at `lamp` (xyz, range in w) of `colour` shows beside a sun of `sun`, seen
  // from `eye`.
  static bool Shows(const glm::vec4& lamp, const Vec3& colour, const Vec3& sun, const Vec3& eye);
  // Moves the lamps that show to the front of `pos` / `colour` (`count` long); returns how many.
  static int Keep(glm::vec4* pos, Vec3* colour, int count, const Vec3& sun, const Vec3& eye);
};

}  // namespace kw::desktop
