#pragma once
// The sky behind the world: a vertical gradient from the horizon colour to the zenith's, the fog
// colour below the horizon (and in a low band over it where the fog meets the sky), the sun's
// disc and halo by day, the moon and a field of stars by night.
// The gradient (and the stars) are shaded per pixel with nothing else in them; the sun and the
// moon are small caps of their own, drawn only where they are. All of it goes after the opaque
// world at the far plane, so a software rasteriser only shades the sky the world left uncovered.
// It still pays for the depth test of every block it covers, so the gradient is not one triangle
// over the viewport but the cells of a coarse grid (Plan) less those that look so far down that
// the sky there is its ground colour: the camera clears to that colour instead, and a camera
// looking down at a car hardly touches the sky at all. (A dome of rings worked out per corner
// cost llvmpipe more than it saved: its many thin triangles each pay for setup and for every
// tile they touch; the grid's shown cells go as a few long rectangles.)
//
// Callers may rely on: a camera that draws the sky clears its colour to `Ground`; Draw leaves
// depth test on (less-or-equal), depth writes and face culling on, blending off; it binds its own
// programs and vertex arrays.
#include <cstdint>
#include <string>
#include <vector>

#include "desktop/GlApi.h"
#include "desktop/GlShader.h"
#include "engine_api/Math.h"
#include "engine_api/Render.h"

namespace kw::desktop {

class SkyBackdrop {
 public:
  SkyBackdrop() = default;
  ~SkyBackdrop();
  SkyBackdrop(const SkyBackdrop&) = delete;
  SkyBackdrop& operator=(const SkyBackdrop&) = delete;

  // Compiles the shaders and uploads the dome; false with `error()` on failure.
  bool Init();
  const std::string& error() const { return error_; }

  // The sky's colour well under the horizon: the fog's where there is fog.
  static Vec3 Ground(const RenderSettingsData& rs);
  // Where the fog's colour is near the horizon's (no channel kFogMatch apart: a haze over the
  // city by day and by night) the sky meets the fog at the horizon: the fog's colour stands to
  // kFogSky over the horizon and blends into the gradient by kFogBand (heights as the sine of a
  // ray's angle over the horizon), so scenery past the fog's end under kFogSky cannot show
  // (LevelOfDetail leaves it out). A fog far from the sky's colour (the desert's sand) is the far
  // land's own colour, and the mesas it paints stand against the sky as they are.
  static constexpr float kFogMatch = 0.1f, kFogSky = 0.12f, kFogBand = 0.2f;
  static bool FogMeetsSky(const RenderSettingsData& rs);
  // The height up to which the sky is exactly `Ground` (negative: none over the horizon).
  static float FogSky(const RenderSettingsData& rs) { return FogMeetsSky(rs) ? kFogSky : -1.0f; }
  // The height (negative under the horizon) at and below which the sky is exactly `Ground`,
  // never above the horizon: the rays under it are a convex cone.
  static float GroundLevel(const RenderSettingsData& rs);

  // The grid over a viewport: about square cells, kShortSide of them across the shorter side,
  // and whether each shows any sky that is not its ground colour (row by row, the bottom row
  // first). A cell whose four corner rays all point under `groundLevel` lies under it whole (the
  // rays under it are a convex cone and a cell's rays are blends of its corners').
  static constexpr int kShortSide = 9;
  struct Grid {
    int columns = 0, rows = 0;
    std::vector<bool> shows;
  };
  static void Plan(const glm::mat4& viewProj, const Vec3& eye, int width, int height, float groundLevel, Grid& grid);
  // Where the moon hangs for a main light travelling along `lightDir`: low on the side the
  // moonlight travels to, where the road camera sees it.
  static Vec3 MoonDirection(const Vec3& lightDir);

  // Draws the sky for a camera at `eye` whose far plane is `farPlane` from it, over a viewport
  // `width` x `height` pixels; the sun (its light travels along `sunDir`, zero `sunColor` for
  // none) or, at `night`, the moon and stars. Returns the draw calls made.
  int Draw(const glm::mat4& viewProj, const Vec3& eye, float farPlane, int width, int height,
           const RenderSettingsData& rs, const Vec3& sunDir, const Vec3& sunColor, bool night);

 private:
  struct Mesh {
    GLuint vao = 0, vbo = 0, ibo = 0;
    GLsizei indices = 0;
  };
  static Mesh Upload(const std::vector<float>& points, int size, const std::vector<std::uint32_t>& indices);
  static void Free(Mesh& m);
  void DrawPiece(const GlShader& shader, const Mesh& cap, const glm::mat4& viewProj, const Vec3& eye, float radius,
                 const Vec3& towards);
  // The shown cells as rectangles, runs of a row joined with the same run of the rows above.
  int UploadCells();
  GlShader day_, night_, sun_, moon_;
  Mesh cells_, sunCap_, moonCap_;
  Grid grid_;
  std::vector<float> cellCorners_;
  std::vector<std::uint32_t> cellIndices_;
  std::string error_;
};

}  // namespace kw::desktop
