#pragma once
// How much of a model the window draws, by how far it is from the cameras that show. Far from
// every camera a car is a few dozen pixels long and a person a few pixels tall, so each draws its
// far version (the same outline, size, paint slots and lamps with less inside); past the fog's end
// the fog paints everything in its one colour, so a piece of scenery there draws only its outline
// (a building without its windows), which is all that can show of it. The sky meets the fog at the
// horizon (SkyBackdrop): a piece past the fog's end that stays under the height where the sky
// behind it is still the fog's colour, as every eye sees it, cannot show at all and is not drawn.
//
// Distances are measured as a 60-degree camera 720 pixels tall sees them: a camera that zooms in
// or a taller window puts the switches further away, so a car switches at the same size on screen.
#include <cstddef>
#include <vector>

#include <glm/mat4x4.hpp>

#include "desktop/StaticScenery.h"
#include "engine_api/Math.h"

namespace kw::desktop {

enum class ModelFamily;

// Hidden: not drawn at all (a driver behind a far car's opaque glass, a far building in front of
// a sky of the fog's colour).
enum class Detail { Near, Far, Silhouette, Hidden };

class LevelOfDetail {
 public:
  // Where a family switches to its far version, in metres as the 60-degree, 720-pixel camera sees.
  static constexpr float kCarFar = 45.0f;      // a car 4.6 m long is then about 64 pixels
  static constexpr float kPersonFar = 30.0f;   // a person is then about 36 pixels tall
  static float FarDistance(ModelFamily family);

  struct Eye {
    Vec3 position{0};
    float zoom = 1.0f;  // pixels per metre at 1 m, over the 60-degree, 720-pixel camera's
  };
  // The cameras that show this frame and the fog (`fogEnd` <= 0: no fog). `fogSky`: the height
  // (the sine of a ray's angle over the horizon) up to which the sky behind every eye's picture
  // is exactly the fog's colour; negative where some eye has no such sky behind it.
  void Aim(const std::vector<Eye>& eyes, float fogEnd, float fogSky = -1);
  static Eye EyeOf(const Vec3& position, float fieldOfViewDeg, float viewportPixelsTall);

  // For a model of `family` whose bounding sphere is (`centre`, `radius`).
  Detail For(ModelFamily family, const Vec3& centre, float radius) const;
  // The distance that decides, as the reference camera sees it: the nearest over the eyes.
  float SeenDistance(const Vec3& p) const;
  // How many of a merged cell's indices to draw (StaticScenery's cells keep their outline
  // first): none where the fog hides the cell whole in front of a fog-coloured sky; the outline
  // only where the fog hides it whole but it rises above that sky; else every window, lit ones at
  // night included, but those at the end that face away from every eye (the renderer would cull
  // them one by one after paying for their corners). `parentToWorld` places the cell.
  std::size_t MergedIndices(const StaticScenery::Cell& cell, const glm::mat4& parentToWorld, std::size_t all) const;
  // Whether the fog hides everything of the sphere but its outline from every eye.
  bool BeyondFog(const Vec3& centre, float radius) const;
  // Whether every eye sees all of the box (in world space), or of the sphere, under the
  // fog-coloured sky.
  bool UnderFogSky(const Vec3& lo, const Vec3& hi) const;
  bool UnderFogSky(const Vec3& centre, float radius) const;

 private:
  std::vector<Eye> eyes_;
  float fogEnd_ = 0;
  float fogSkyRise_ = -1;  // the fog-coloured sky's top as a rise over a run; negative: none
  float fogSkyAngle_ = -1;  // and as an angle over the horizon
};

}  // namespace kw::desktop
