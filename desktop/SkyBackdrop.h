#pragma once
// The sky behind the world: a vertical gradient from the horizon colour to the zenith's, the fog
// colour below the horizon, the sun's disc and halo by day, the moon and a field of stars by night.
// The gradient (and the stars) are one triangle over the viewport, shaded per pixel with nothing
// else in it; the sun and the moon are small caps of their own, drawn only where they are. All of
// it goes after the opaque world at the far plane, so a software rasteriser only shades the sky
// the world left uncovered. (A dome of rings worked out per corner cost llvmpipe more than it
// saved: its many thin triangles each pay for setup and for every tile they touch.)
//
// Callers may rely on: Draw leaves depth test on (less-or-equal), depth writes and face culling
// on, blending off; it binds its own programs and vertex arrays.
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
  // Where the moon hangs for a main light travelling along `lightDir`: low on the side the
  // moonlight travels to, where the road camera sees it.
  static Vec3 MoonDirection(const Vec3& lightDir);

  // Draws the sky for a camera at `eye` whose far plane is `farPlane` from it; the sun (its
  // light travels along `sunDir`, zero `sunColor` for none) or, at `night`, the moon and stars.
  // Returns the draw calls made.
  int Draw(const glm::mat4& viewProj, const Vec3& eye, float farPlane, const RenderSettingsData& rs,
           const Vec3& sunDir, const Vec3& sunColor, bool night);

 private:
  struct Mesh {
    GLuint vao = 0, vbo = 0, ibo = 0;
    GLsizei indices = 0;
  };
  static Mesh Upload(const std::vector<float>& points, int size, const std::vector<std::uint32_t>& indices);
  static void Free(Mesh& m);
  void DrawPiece(const GlShader& shader, const Mesh& cap, const glm::mat4& viewProj, const Vec3& eye, float radius,
                 const Vec3& towards);
  GlShader day_, night_, sun_, moon_;
  Mesh screen_, sunCap_, moonCap_;
  std::string error_;
};

}  // namespace kw::desktop
