#pragma once
// Draws the scene's TextMesh components (number plates, signs) as glyph quads in the 3D world,
// from the same font atlas as the UI, depth-tested so a car in front hides a plate behind it.
// A text reads the right way round from either side of its object.
#include <vector>

#include "desktop/GlApi.h"
#include "desktop/GlShader.h"
#include "engine_api/Math.h"
#include "engine_api/Render.h"

struct ImFont;

namespace kw {
class World;
}

namespace kw::desktop {

class FontBank;

class WorldTextRenderer {
 public:
  explicit WorldTextRenderer(const FontBank& fonts) : fonts_(fonts) {}
  ~WorldTextRenderer();
  WorldTextRenderer(const WorldTextRenderer&) = delete;
  WorldTextRenderer& operator=(const WorldTextRenderer&) = delete;

  bool Init();
  const std::string& error() const { return shader_.error(); }
  // Draws every active text; returns the number of draw calls made.
  int Draw(World& world, const glm::mat4& viewProj, const Vec3& cameraPos,
           const RenderSettingsData& settings);

 private:
  const FontBank& fonts_;
  GlShader shader_;
  GLuint vao_ = 0, vbo_ = 0;
  std::vector<float> verts_;
};

}  // namespace kw::desktop
