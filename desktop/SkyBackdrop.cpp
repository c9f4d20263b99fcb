#include "desktop/SkyBackdrop.h"

#include <algorithm>
#include <array>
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
// Unless the sky meets the fog, the gradient reaches the ground colour this far under the horizon.
constexpr float kGroundFade = 0.08f;
// A corner counts as under the ground level only this far under it, so the rounding of the
// rays the shader works out cannot put a pixel of a left-out cell above it.
constexpr float kLevelMargin = 1e-3f;
constexpr int kLongestSide = SkyBackdrop::kShortSide * 4;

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
  Free(cells_);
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
  cells_ = Upload({}, 2, {});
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

bool SkyBackdrop::FogMeetsSky(const RenderSettingsData& rs) {
  const Color& f = rs.fogColor;
  const Color& h = rs.skyBottom;
  return rs.fog && std::max({std::abs(f.r - h.r), std::abs(f.g - h.g), std::abs(f.b - h.b)}) <= kFogMatch;
}

float SkyBackdrop::GroundLevel(const RenderSettingsData& rs) { return FogMeetsSky(rs) ? 0.0f : -kGroundFade; }

void SkyBackdrop::Plan(const glm::mat4& viewProj, const Vec3& eye, int width, int height, float groundLevel,
                       Grid& grid) {
  const float aspect = static_cast<float>(std::max(width, 1)) / static_cast<float>(std::max(height, 1));
  const auto along = [](float cells) { return std::clamp(static_cast<int>(std::lround(cells)), 1, kLongestSide); };
  grid.columns = aspect >= 1 ? along(kShortSide * aspect) : kShortSide;
  grid.rows = aspect >= 1 ? kShortSide : along(kShortSide / aspect);
  grid.shows.assign(static_cast<std::size_t>(grid.columns * grid.rows), true);
  // The ray through a point of the viewport as the shader has it: the far plane's point seen
  // from the eye, in homogeneous form (the shader normalizes it).
  const glm::mat4 inverse = glm::inverse(viewProj);
  const float level = std::min(groundLevel, 0.0f) - kLevelMargin;
  std::array<bool, kLongestSide + 1> below{}, belowUnder{};
  for (int r = 0; r <= grid.rows; ++r) {
    const float y = -1.0f + 2.0f * static_cast<float>(r) / static_cast<float>(grid.rows);
    for (int c = 0; c <= grid.columns; ++c) {
      const float x = -1.0f + 2.0f * static_cast<float>(c) / static_cast<float>(grid.columns);
      const glm::vec4 far = inverse * glm::vec4(x, y, 1.0f, 1.0f);
      const Vec3 d = Vec3(far) - eye * far.w;
      below[static_cast<std::size_t>(c)] = d.y < level * glm::length(d);
    }
    if (r > 0) {
      for (int c = 0; c < grid.columns; ++c) {
        const auto k = static_cast<std::size_t>(c);
        if (below[k] && below[k + 1] && belowUnder[k] && belowUnder[k + 1])
          grid.shows[static_cast<std::size_t>((r - 1) * grid.columns + c)] = false;
      }
    }
    belowUnder = below;
  }
}

int SkyBackdrop::UploadCells() {
  // Each row's runs of shown cells; a run the row under had too grows that rectangle upwards.
  struct Rect {
    int c0, c1, r0, r1;
  };
  static thread_local std::vector<Rect> rects;
  rects.clear();
  for (int r = 0; r < grid_.rows; ++r) {
    for (int c = 0; c < grid_.columns;) {
      if (!grid_.shows[static_cast<std::size_t>(r * grid_.columns + c)]) {
        ++c;
        continue;
      }
      int end = c;
      while (end < grid_.columns && grid_.shows[static_cast<std::size_t>(r * grid_.columns + end)]) ++end;
      auto grown = std::find_if(rects.begin(), rects.end(),
                                [&](const Rect& q) { return q.c0 == c && q.c1 == end && q.r1 == r; });
      if (grown != rects.end()) grown->r1 = r + 1;
      else rects.push_back({c, end, r, r + 1});
      c = end;
    }
  }
  cellCorners_.clear();
  cellIndices_.clear();
  const auto x = [this](int c) { return -1.0f + 2.0f * static_cast<float>(c) / static_cast<float>(grid_.columns); };
  const auto y = [this](int r) { return -1.0f + 2.0f * static_cast<float>(r) / static_cast<float>(grid_.rows); };
  for (const Rect& q : rects) {
    const auto first = static_cast<std::uint32_t>(cellCorners_.size() / 2);
    cellCorners_.insert(cellCorners_.end(), {x(q.c0), y(q.r0), x(q.c1), y(q.r0), x(q.c0), y(q.r1), x(q.c1), y(q.r1)});
    cellIndices_.insert(cellIndices_.end(), {first, first + 1, first + 2, first + 2, first + 1, first + 3});
  }
  if (cellIndices_.empty()) return 0;
  glBindVertexArray(cells_.vao);
  glBindBuffer(GL_ARRAY_BUFFER, cells_.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(cellCorners_.size() * sizeof(float)), cellCorners_.data(),
               GL_STREAM_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, cells_.ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(cellIndices_.size() * sizeof(std::uint32_t)),
               cellIndices_.data(), GL_STREAM_DRAW);
  return static_cast<int>(cellIndices_.size());
}

Vec3 SkyBackdrop::MoonDirection(const Vec3& lightDir) {
  Vec3 across(lightDir.x, 0, lightDir.z);
  across = glm::dot(across, across) > 1e-6f ? glm::normalize(across) : Vec3(0, 0, 1);
  return glm::normalize(across * 0.9f + Vec3(0, 0.42f, 0));
}

int SkyBackdrop::Draw(const glm::mat4& viewProj, const Vec3& eye, float farPlane, int width, int height,
                      const RenderSettingsData& rs, const Vec3& sunDir, const Vec3& sunColor, bool night) {
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  const Vec3 moon = MoonDirection(sunDir);
  int calls = 0;
  Plan(viewProj, eye, width, height, GroundLevel(rs), grid_);
  if (const int indices = UploadCells(); indices > 0) {
    const GlShader& sky = night ? night_ : day_;
    sky.Use();
    const glm::mat4 inverse = glm::inverse(viewProj);
    glUniformMatrix4fv(sky.Uniform("uInvViewProj"), 1, GL_FALSE, glm::value_ptr(inverse));
    Set(sky, "uEye", eye);
    Set(sky, "uTop", Vec3(rs.skyTop.r, rs.skyTop.g, rs.skyTop.b));
    Set(sky, "uBottom", Vec3(rs.skyBottom.r, rs.skyBottom.g, rs.skyBottom.b));
    Set(sky, "uGround", Ground(rs));
    if (FogMeetsSky(rs)) glUniform2f(sky.Uniform("uGroundBand"), kFogSky, kFogBand);
    else glUniform2f(sky.Uniform("uGroundBand"), -kGroundFade, 0.0f);
    if (night) Set(sky, "uMoonDir", moon);
    glDrawElements(GL_TRIANGLES, indices, GL_UNSIGNED_INT, nullptr);
    ++calls;
  }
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
