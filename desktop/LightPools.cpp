#include "desktop/LightPools.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/type_ptr.hpp>

namespace kw::desktop {
namespace {

// A unit disc in rings: the light is worked out per corner and blended between them, so the
// rings sit closer where the fall-off bends. The rim's light is nothing, so no edge shows.
// The coarse disc, for the outer two layers of a pool down the street: a software rasteriser
// pays for every triangle that touches a block of pixels, and such a pool is a thin sliver on the
// screen that each ring's triangles cross again. It has fewer sides and no ring near the centre,
// where those two layers are at (or near) their full doubling; the rings where they fade stay.
struct DiscShape {
  float rings[4];
  int ringCount, segments;
};
constexpr DiscShape kDiscs[] = {{{0.35f, 0.65f, 0.85f, 1.0f}, 4, 12}, {{0.65f, 0.85f, 1.0f}, 3, 8}};
// A head light's beam on the ground: longer ahead than across, its heart ahead of the lamp.
constexpr float kBeamAlong = 0.6f, kBeamAcross = 0.28f, kBeamAhead = 0.45f;
// Lamps whose pool is smaller than this, or fainter than this beside the light already there,
// are left to the lit shader.
constexpr float kSmallest = 0.5f, kFaintest = 0.02f;

constexpr const char* kPoolVertex = R"(
layout(location = 0) in vec2 aDisc;
layout(location = 1) in vec4 iPlace;  // centre on the ground, layer scale
layout(location = 2) in vec4 iShape;  // axis ahead (x, z), semi-axes ahead and across
layout(location = 3) in vec4 iLight;  // colour, layer
layout(location = 4) in vec4 iLamp;   // height, range, radius on the ground
uniform mat4 uViewProj;
uniform vec3 uCameraPos;
uniform vec3 uSurfaceLight;
uniform vec3 uFog;                    // on (0/1), start, end
uniform float uStrength;
out vec3 vGain;
void main() {
  vec2 p = aDisc * iPlace.w;
  vec2 side = vec2(iShape.y, -iShape.x);
  vec2 xz = iPlace.xz + iShape.xy * (p.x * iShape.z) + side * (p.y * iShape.w);
  vec3 world = vec3(xz.x, iPlace.y, xz.y);
  gl_Position = uViewProj * vec4(world, 1.0);
  // The lamps' fall-off per pixel (kLitFragment), at this corner's distance from under the lamp.
  float h = iLamp.x;
  float rho = length(p) * iLamp.z;
  float d2 = h * h + rho * rho;
  float fall = clamp(1.0 - d2 / max(iLamp.y * iLamp.y, 1e-4), 0.0, 1.0);
  float facing = max(h * inversesqrt(max(d2, 1e-6)) * 0.8 + 0.2, 0.0);
  vec3 light = iLight.rgb * (fall * fall * fall * uStrength * facing);
  if (uFog.x > 0.5) light *= 1.0 - clamp((length(uCameraPos - world) - uFog.y) / max(uFog.z - uFog.y, 0.001), 0.0, 1.0);
  // The picture is multiplied by gain + 1; each layer takes one doubling of the whole.
  vec3 doublings = log2(1.0 + light / max(uSurfaceLight, vec3(0.02)));
  vGain = exp2(clamp(doublings - iLight.w, 0.0, 1.0)) - 1.0;
}
)";

constexpr const char* kPoolFragment = R"(
in vec3 vGain;
out vec4 fragColor;
void main() { fragColor = vec4(vGain, 1.0); }
)";

// Adds a disc of `shape` to the corners and indices, its corners numbered after those there.
void BuildDisc(const DiscShape& shape, std::vector<float>& corners, std::vector<std::uint16_t>& indices) {
  const int first = static_cast<int>(corners.size() / 2);
  const int n = shape.segments;
  corners.insert(corners.end(), {0, 0});
  for (int ring = 0; ring < shape.ringCount; ++ring)
    for (int s = 0; s < n; ++s) {
      const float a = 6.2831853f * static_cast<float>(s) / static_cast<float>(n);
      corners.push_back(shape.rings[ring] * std::cos(a));
      corners.push_back(shape.rings[ring] * std::sin(a));
    }
  const auto at = [&](int ring, int s) { return static_cast<std::uint16_t>(first + 1 + ring * n + s % n); };
  const auto centre = static_cast<std::uint16_t>(first);
  for (int s = 0; s < n; ++s) indices.insert(indices.end(), {centre, at(0, s), at(0, s + 1)});
  for (int ring = 1; ring < shape.ringCount; ++ring)
    for (int s = 0; s < n; ++s)
      indices.insert(indices.end(), {at(ring - 1, s), at(ring, s), at(ring, s + 1), at(ring - 1, s), at(ring, s + 1),
                                     at(ring - 1, s + 1)});
}

float Brightest(const Vec3& light, const Vec3& surface) {
  const Vec3 s = glm::max(surface, Vec3(0.02f));
  return std::max({light.x / s.x, light.y / s.y, light.z / s.z});
}

}  // namespace

float LightPools::GroundRadius(float height, float range) {
  if (height <= 0 || range <= height) return 0;
  return std::sqrt(range * range - height * height);
}

float LightPools::Falloff(float height, float range, float distance) {
  const float d2 = height * height + distance * distance;
  const float fall = std::clamp(1.0f - d2 / std::max(range * range, 1e-4f), 0.0f, 1.0f);
  const float facing = std::max(height / std::sqrt(std::max(d2, 1e-6f)) * 0.8f + 0.2f, 0.0f);
  return fall * fall * fall * kStrength * facing;
}

Vec3 LightPools::UpwardLight(const Vec3& skyAmbient, const Vec3* sunDir, const Vec3* sunColor, int suns) {
  Vec3 light = skyAmbient;
  for (int i = 0; i < suns; ++i) light += sunColor[i] * std::clamp((-sunDir[i].y + 0.15f) / 1.15f, 0.0f, 1.0f);
  return light;
}

std::vector<LightPools::Pool> LightPools::Plan(const std::vector<Lamp>& lamps, const Vec3& eye, float farthest,
                                               const Vec3& surfaceLight, float fogStart) {
  std::vector<Pool> pools;
  for (const Lamp& lamp : lamps) {
    Pool p;
    p.height = lamp.pos.y - kGround;
    p.range = lamp.range;
    p.radius = GroundRadius(p.height, p.range);
    if (!(p.radius >= kSmallest)) continue;  // also a lamp at no real place (not a number)
    p.color = lamp.color;
    p.centre = Vec3(lamp.pos.x, kGround + kLift, lamp.pos.z);
    p.along = p.across = p.radius;
    const Vec2 ahead(lamp.forward.x, lamp.forward.z);
    // A spot aimed along the ground throws a beam; one aimed down (or up) lights a round pool.
    if (lamp.spot && glm::length(ahead) > 0.3f) {
      p.axis = glm::normalize(ahead);
      p.along = p.radius * kBeamAlong;
      p.across = p.radius * kBeamAcross;
      p.centre += Vec3(p.axis.x, 0, p.axis.y) * (p.along * kBeamAhead);
    }
    const float reach = glm::distance(eye, p.centre) - std::max(p.along, p.across);
    if (!(reach <= farthest)) continue;  // also a lamp off the map (not a number)
    p.reach = std::max(0.0f, reach);
    // No corner of the pool is nearer the eye than its rim, so the fog there dims all of it at
    // least this much: the layers its dimmed heart no longer reaches would add nothing.
    if (fogStart < farthest) p.fade = 1.0f - std::clamp((p.reach - fogStart) / (farthest - fogStart), 0.0f, 1.0f);
    const float peak = Brightest(lamp.color * Falloff(p.height, p.range, 0), surfaceLight) * p.fade;
    if (!(peak >= kFaintest)) continue;
    p.layers = std::clamp(static_cast<int>(std::ceil(std::log2(1.0f + peak) - 1e-4f)), 1, kMaxLayers);
    pools.push_back(p);
  }
  std::stable_sort(pools.begin(), pools.end(), [](const Pool& a, const Pool& b) { return a.reach < b.reach; });
  if (pools.size() > static_cast<std::size_t>(kMaxPools)) pools.resize(kMaxPools);
  return pools;
}

float LightPools::LayerScale(const Pool& pool, int layer, const Vec3& surfaceLight) {
  if (layer <= 0) return 1.0f;
  // Layer k adds light where the pool more than multiplies the picture by 2^k: out to where
  // the light over the surface's falls to 2^k - 1 (the fall-off only falls with distance).
  const float want = std::exp2(static_cast<float>(layer)) - 1.0f;
  const auto over = [&](float s) {
    return Brightest(pool.color * Falloff(pool.height, pool.range, s * pool.radius), surfaceLight) > want;
  };
  if (!over(0.0f)) return 0.0f;
  float lo = 0.0f, hi = 1.0f;
  for (int i = 0; i < 20; ++i) {
    const float mid = (lo + hi) * 0.5f;
    (over(mid) ? lo : hi) = mid;
  }
  return hi;
}

LightPools::Disc LightPools::DiscFor(const Pool& pool, int layer, float scale, const Vec3& eye) {
  const float size = scale * std::max(pool.along, pool.across);
  const float distance = glm::distance(eye, pool.centre);
  if (!(size >= kTinyAngle * distance)) return Disc::None;  // also a pool at no real place
  return layer <= 1 && size < kSmallAngle * distance ? Disc::Coarse : Disc::Full;
}

LightPools::~LightPools() {
  if (vao_) glDeleteVertexArrays(1, &vao_);
  if (discVbo_) glDeleteBuffers(1, &discVbo_);
  if (discIbo_) glDeleteBuffers(1, &discIbo_);
  if (instanceVbo_) glDeleteBuffers(1, &instanceVbo_);
}

bool LightPools::Init() {
  if (!shader_.Build(kPoolVertex, kPoolFragment)) {
    error_ = "light pool shader: " + shader_.error();
    return false;
  }
  std::vector<float> corners;
  std::vector<std::uint16_t> indices;
  for (int d = 0; d < kDiscCount; ++d) {
    discFirst_[d] = static_cast<GLsizei>(indices.size());
    BuildDisc(kDiscs[d], corners, indices);
    discIndices_[d] = static_cast<GLsizei>(indices.size()) - discFirst_[d];
  }

  glGenVertexArrays(1, &vao_);
  glBindVertexArray(vao_);
  glGenBuffers(1, &discVbo_);
  glBindBuffer(GL_ARRAY_BUFFER, discVbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners.size() * sizeof(float)), corners.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
  glGenBuffers(1, &discIbo_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, discIbo_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint16_t)),
               indices.data(), GL_STATIC_DRAW);
  glGenBuffers(1, &instanceVbo_);
  glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
  for (GLuint a = 1; a <= 4; ++a) {
    glEnableVertexAttribArray(a);
    glVertexAttribDivisor(a, 1);
  }
  PointInstancesAt(0);
  glBindVertexArray(0);
  return true;
}

void LightPools::PointInstancesAt(std::size_t first) {
  // Instanced draws here cannot start past the buffer's first instance, so each disc's run of
  // instances is reached by pointing the attributes at it.
  for (GLuint a = 1; a <= 4; ++a)
    glVertexAttribPointer(a, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                          reinterpret_cast<void*>(sizeof(Instance) * first + sizeof(float) * 4 * (a - 1)));
}

int LightPools::Draw(const glm::mat4& viewProj, const glm::vec4 (&planes)[6], const Vec3& eye,
                     const Vec3& surfaceLight, const Vec3& fog) {
  if (!vao_) return 0;
  const bool fogged = fog.x > 0.5f;
  const float farthest = fogged ? fog.z : 1e9f;
  for (auto& run : runs_) run.clear();
  for (const Pool& p : Plan(lamps_, eye, farthest, surfaceLight, fogged ? fog.y : 1e30f)) {
    // Pools behind the camera or beside the view cost their corners for nothing.
    const float size = std::max(p.along, p.across);
    bool seen = true;
    for (const auto& plane : planes)
      if (glm::dot(Vec3(plane), p.centre) + plane.w < -size * glm::length(Vec3(plane))) seen = false;
    if (!seen) continue;
    for (int layer = 0; layer < p.layers; ++layer) {
      const float scale = LayerScale(p, layer, surfaceLight);
      if (scale < 0.02f) break;
      // The inner layers are smaller still: once one is too small to see, so are the rest.
      const Disc disc = DiscFor(p, layer, scale, eye);
      if (disc == Disc::None) break;
      runs_[disc == Disc::Coarse ? 1 : 0].push_back({{p.centre.x, p.centre.y, p.centre.z, scale},
                                                    {p.axis.x, p.axis.y, p.along, p.across},
                                                    {p.color.x, p.color.y, p.color.z, static_cast<float>(layer)},
                                                    {p.height, p.range, p.radius, 0}});
    }
  }
  upload_.clear();
  for (const auto& run : runs_) upload_.insert(upload_.end(), run.begin(), run.end());
  if (upload_.empty()) return 0;
  glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
  const std::size_t bytes = upload_.size() * sizeof(Instance);
  if (bytes > instanceCapacity_) {
    instanceCapacity_ = std::max(bytes, instanceCapacity_ * 2);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_), nullptr, GL_STREAM_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), upload_.data());

  shader_.Use();
  glUniformMatrix4fv(shader_.Uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProj));
  glUniform3f(shader_.Uniform("uCameraPos"), eye.x, eye.y, eye.z);
  glUniform3f(shader_.Uniform("uSurfaceLight"), surfaceLight.x, surfaceLight.y, surfaceLight.z);
  glUniform3f(shader_.Uniform("uFog"), fog.x, fog.y, fog.z);
  glUniform1f(shader_.Uniform("uStrength"), kStrength);
  // Tested against the world, never hiding it; the picture times (1 + gain). Layers and pools
  // that overlap multiply, so their order does not matter.
  glEnable(GL_BLEND);
  glBlendFunc(GL_DST_COLOR, GL_ONE);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(vao_);
  int triangles = 0;
  std::size_t first = 0;
  for (int d = 0; d < kDiscCount; ++d) {
    const auto count = static_cast<GLsizei>(runs_[d].size());
    if (count == 0) continue;
    PointInstancesAt(first);
    glDrawElementsInstanced(GL_TRIANGLES, discIndices_[d], GL_UNSIGNED_SHORT,
                            reinterpret_cast<void*>(sizeof(std::uint16_t) * static_cast<std::size_t>(discFirst_[d])),
                            count);
    triangles += count * (discIndices_[d] / 3);
    first += runs_[d].size();
  }
  glBindVertexArray(0);
  glEnable(GL_CULL_FACE);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  return triangles;
}

}  // namespace kw::desktop
