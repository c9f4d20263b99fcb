#include "desktop/SkyBackdrop.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/type_ptr.hpp>

#include "desktop/SkyShaders.h"

namespace kw::desktop {
namespace {

constexpr float kTau = 6.2831853f;
// How far round the sun its halo still adds a visible step (sun^12 * 0.12 falls under half a
// step past 48 degrees), and round the moon its halo (where the moon's dot passes 0.99).
constexpr float kSunHalo = 0.84f;
constexpr float kMoonHalo = 0.15f;
// The caps stand this far into the far plane (their flat facets sit a little nearer than their
// corners), so they are never cut away and almost nothing in the world lies behind them.
constexpr float kFarShare = 0.98f;

void Set(const GlShader& s, const char* name, const Vec3& v) { glUniform3f(s.Uniform(name), v.x, v.y, v.z); }

// Rings of directions round +z out to `halfAngle` (a cap of the sphere) in `rings` steps, each of
// `segments` corners, the centre first; the polygon's corners are pushed out so its flat edges
// clear the circle.
void Cap(float halfAngle, int rings, int segments, std::vector<float>& dirs, std::vector<std::uint32_t>& indices) {
  dirs = {0.0f, 0.0f, 1.0f};
  const float widen = 1.0f / std::cos(kTau * 0.5f / static_cast<float>(segments));
  for (int r = 1; r <= rings; ++r) {
    const float a = halfAngle * static_cast<float>(r) / static_cast<float>(rings);
    const float s = std::tan(a) * widen;
    for (int k = 0; k < segments; ++k) {
      const float p = kTau * static_cast<float>(k) / static_cast<float>(segments);
      const glm::vec3 d = glm::normalize(glm::vec3(s * std::cos(p), s * std::sin(p), 1.0f));
      dirs.insert(dirs.end(), {d.x, d.y, d.z});
    }
  }
  const auto seg = static_cast<std::uint32_t>(segments);
  indices.clear();
  for (std::uint32_t k = 0; k < seg; ++k) indices.insert(indices.end(), {0u, 1 + k, 1 + (k + 1) % seg});
  for (std::uint32_t r = 1; r < static_cast<std::uint32_t>(rings); ++r) {
    for (std::uint32_t k = 0; k < seg; ++k) {
      const std::uint32_t a = 1 + (r - 1) * seg + k, b = 1 + (r - 1) * seg + (k + 1) % seg;
      indices.insert(indices.end(), {a, b, a + seg, b, b + seg, a + seg});
    }
  }
}

}  // namespace

SkyBackdrop::~SkyBackdrop() {
  Free(screen_);
  Free(sunCap_);
  Free(moonCap_);
}

SkyBackdrop::Mesh SkyBackdrop::Upload(const std::vector<float>& points, int size,
                                      const std::vector<std::uint32_t>& indices) {
  Mesh m;
  glGenVertexArrays(1, &m.vao);
  glBindVertexArray(m.vao);
  glGenBuffers(1, &m.vbo);
  glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(points.size() * sizeof(float)), points.data(),
               GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, size, GL_FLOAT, GL_FALSE, 0, nullptr);
  glGenBuffers(1, &m.ibo);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
               indices.data(), GL_STATIC_DRAW);
  m.indices = static_cast<GLsizei>(indices.size());
  glBindVertexArray(0);
  return m;
}

void SkyBackdrop::Free(Mesh& m) {
  if (m.vao) glDeleteVertexArrays(1, &m.vao);
  if (m.vbo) glDeleteBuffers(1, &m.vbo);
  if (m.ibo) glDeleteBuffers(1, &m.ibo);
  m = {};
}

bool SkyBackdrop::Init() {
  if (!day_.Build(shaders::kSkyVertex, shaders::kSkyFragment) ||
      !night_.Build(shaders::kSkyVertex, shaders::kSkyFragment, "#define NIGHT\n") ||
      !sun_.Build(shaders::kSkyPieceVertex, shaders::kSunFragment) ||
      !moon_.Build(shaders::kSkyPieceVertex, shaders::kMoonFragment)) {
    error_ = "sky shader: " + day_.error() + night_.error() + sun_.error() + moon_.error();
    return false;
  }
  screen_ = Upload({-1, -1, 3, -1, -1, 3}, 2, {0, 1, 2});
  // The sun's wide halo in rings, so its flat facets stay near the sphere; the moon's in one.
  std::vector<float> dirs;
  std::vector<std::uint32_t> indices;
  Cap(kSunHalo, 4, 16, dirs, indices);
  sunCap_ = Upload(dirs, 3, indices);
  Cap(kMoonHalo, 1, 16, dirs, indices);
  moonCap_ = Upload(dirs, 3, indices);
  return true;
}

Vec3 SkyBackdrop::Ground(const RenderSettingsData& rs) {
  const Color c = rs.fog ? rs.fogColor : Color{rs.skyBottom.r * 0.6f, rs.skyBottom.g * 0.6f, rs.skyBottom.b * 0.6f, 1};
  return {c.r, c.g, c.b};
}

Vec3 SkyBackdrop::MoonDirection(const Vec3& lightDir) {
  Vec3 across(lightDir.x, 0, lightDir.z);
  across = glm::dot(across, across) > 1e-6f ? glm::normalize(across) : Vec3(0, 0, 1);
  return glm::normalize(across * 0.9f + Vec3(0, 0.42f, 0));
}

int SkyBackdrop::Draw(const glm::mat4& viewProj, const Vec3& eye, float farPlane, const RenderSettingsData& rs,
                      const Vec3& sunDir, const Vec3& sunColor, bool night) {
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  const Vec3 moon = MoonDirection(sunDir);
  const GlShader& sky = night ? night_ : day_;
  sky.Use();
  const glm::mat4 inverse = glm::inverse(viewProj);
  glUniformMatrix4fv(sky.Uniform("uInvViewProj"), 1, GL_FALSE, glm::value_ptr(inverse));
  Set(sky, "uEye", eye);
  Set(sky, "uTop", Vec3(rs.skyTop.r, rs.skyTop.g, rs.skyTop.b));
  Set(sky, "uBottom", Vec3(rs.skyBottom.r, rs.skyBottom.g, rs.skyBottom.b));
  Set(sky, "uGround", Ground(rs));
  if (night) Set(sky, "uMoonDir", moon);
  glBindVertexArray(screen_.vao);
  glDrawElements(GL_TRIANGLES, screen_.indices, GL_UNSIGNED_INT, nullptr);
  int calls = 1;
  const float radius = std::max(farPlane, 0.01f) * kFarShare;
  glEnable(GL_BLEND);
  if (night) {
    moon_.Use();
    Set(moon_, "uMoonDir", moon);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    DrawPiece(moon_, moonCap_, viewProj, eye, radius, moon);
    ++calls;
  } else if (glm::dot(sunColor, sunColor) > 0.0f) {
    sun_.Use();
    Set(sun_, "uSunDir", sunDir);
    Set(sun_, "uSunColor", sunColor);
    glBlendFunc(GL_ONE, GL_ONE);
    DrawPiece(sun_, sunCap_, viewProj, eye, radius, -sunDir);
    ++calls;
  }
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
  return calls;
}

void SkyBackdrop::DrawPiece(const GlShader& shader, const Mesh& cap, const glm::mat4& viewProj, const Vec3& eye,
                            float radius, const Vec3& towards) {
  const Vec3 centre = glm::normalize(towards);
  Vec3 side = glm::cross(centre, Vec3(0, 1, 0));
  side = glm::dot(side, side) > 1e-6f ? glm::normalize(side) : Vec3(1, 0, 0);
  const Vec3 up = glm::cross(side, centre);
  const glm::mat3 frame(side, up, centre);
  glUniformMatrix4fv(shader.Uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProj));
  Set(shader, "uEye", eye);
  glUniform1f(shader.Uniform("uRadius"), radius);
  glUniformMatrix3fv(shader.Uniform("uFrame"), 1, GL_FALSE, glm::value_ptr(frame));
  glBindVertexArray(cap.vao);
  glDrawElements(GL_TRIANGLES, cap.indices, GL_UNSIGNED_INT, nullptr);
}

}  // namespace kw::desktop
