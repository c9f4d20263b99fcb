#pragma once
// The sun's shadow map: one square depth texture seen from the sun, covering a box of ground
// around the spot the camera looks at (cars and people there cast on the road). The lit shader
// reads it with filtered compares (soft edges). Its box follows the camera in whole texels, so
// shadow edges stand still while the camera glides.
#include "desktop/GlApi.h"
#include "engine_api/Math.h"

namespace kw::desktop {

class ShadowMap {
 public:
  ShadowMap() = default;
  ~ShadowMap();
  ShadowMap(const ShadowMap&) = delete;
  ShadowMap& operator=(const ShadowMap&) = delete;

  // Creates the depth texture of `size` x `size` texels; false where the driver refuses.
  bool Init(int size);
  int size() const { return size_; }
  GLuint texture() const { return texture_; }

  // Aims the map: the sun's light travelling along `sunDir`, the box of half-width `radius`
  // metres centred on `focus`. Returns the sun's view-projection (for drawing the casters).
  const glm::mat4& Aim(const Vec3& sunDir, const Vec3& focus, float radius);
  const glm::mat4& viewProj() const { return viewProj_; }
  // World -> texture coordinates and depth in [0, 1], for the lit shader.
  glm::mat4 TextureMatrix() const;
  // Whether a sphere reaches into the box (the casters worth drawing).
  bool Touches(const Vec3& centre, float radius) const;

  // Binds the map's framebuffer, clears it and sets its viewport; the caller draws depth only.
  void BeginCasters();

 private:
  GLuint texture_ = 0, framebuffer_ = 0;
  int size_ = 0;
  glm::mat4 view_{1.0f}, viewProj_{1.0f};
  float radius_ = 0, depth_ = 0;
};

}  // namespace kw::desktop
