/*
 * Works out where the particles of an effect are at a given moment. Nothing is remembered between
 * frames: each position, size and colour is computed afresh from the time, the size and the seed,
 * so a caller has to pass the same seed throughout one effect. The random helpers supply
 * repeatable numbers per particle, and the emitter turns them into transforms and colours. Two
 * small meshes at the end provide the shapes to be drawn with them.
 */
#include "desktop/models/ParticleLook.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace kw::desktop {
namespace {

constexpr float kPi = 3.14159265358979f;

// Hashes the three numbers into a value from 0 to 1, both included. The same input gives the same
// result, and k lets one particle draw several unrelated values. Only 24 bits are kept, as many as
// a float holds exactly.
float Rand(int seed, int i, int k) {
  std::uint32_t h = static_cast<std::uint32_t>(seed) * 2654435761u ^ static_cast<std::uint32_t>(i) * 40503u ^
                    static_cast<std::uint32_t>(k) * 2246822519u;
  h ^= h >> 15;
  h *= 0x2c1b3c6du;
  h ^= h >> 12;
  return static_cast<float>(h & 0xFFFFFF) / 16777215.0f;
}

// A uniform height with a uniform angle spreads the directions evenly over the sphere, with no
// crowding at the poles. It uses k = 1 and 2, so callers that also need other values take 3 and
// up. The maximum guards the root against a slightly negative rounding result.
Vec3 RandDir(int seed, int i) {
  const float z = Rand(seed, i, 1) * 2 - 1, a = Rand(seed, i, 2) * 2 * kPi;
  const float r = std::sqrt(std::max(0.0f, 1 - z * z));
  return {r * std::cos(a), z, r * std::sin(a)};
}

Color Mix(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// The scale is held at zero or above, since a negative one would turn the shape inside out.
glm::mat4 At(Vec3 p, float scale, float spin = 0) {
  glm::mat4 m = glm::translate(glm::mat4(1.0f), p);
  if (spin != 0) m = glm::rotate(m, spin, glm::normalize(Vec3(0.3f, 1, 0.5f)));
  return glm::scale(m, Vec3(std::max(scale, 0.0f)));
}

}  // namespace

void EmitParticles(ParticleKind kind, float t, float duration, float size, const Color& tint, int seed,
                   std::vector<Particle>& out) {
  // The lower bound keeps the division below away from zero; a duration of 0 is treated as 0.05.
  const float d = std::max(duration, 0.05f);
  const float u = std::clamp(t / d, 0.0f, 1.0f);
  // Pure white counts as no tint and selects the effect's own colour. Only smoke and sparks look
  // at it.
  const bool tinted = !(tint.r == 1 && tint.g == 1 && tint.b == 1);
  switch (kind) {
    case ParticleKind::Fireworks: {
      const Color palette[] = {Hex(0xFF5252), Hex(0xFFD740), Hex(0x40C4FF), Hex(0x69F0AE), Hex(0xE040FB)};
      for (int shell = 0; shell < 3; ++shell) {
        // The shells overlap: with a duration of 2 they start at 0, 0.44 and 0.88 and live 1.2
        // each, so all three are visible at 1.
        const float start = d * 0.22f * static_cast<float>(shell);
        const float age = t - start;
        if (age < 0) continue;
        const Vec3 centre = Vec3((Rand(seed, shell, 9) - 0.5f) * 1.2f, 0.6f + Rand(seed, shell, 8) * 0.5f, 0) * size;
        // The seed is expected not to be negative, as it picks the array entry.
        const Color c = palette[(seed + shell) % 5];
        const float life = d * 0.6f;
        if (age > life) continue;
        const float k = age / life;
        for (int i = 0; i < 36; ++i) {
          const Vec3 dir = RandDir(seed + shell * 97, i);
          // The square root makes the burst shoot out and then slow: a quarter of the way through
          // its life it has reached half its final radius, while the fall has barely begun.
          const Vec3 p = centre + dir * (size * 0.5f * std::sqrt(k)) - Vec3(0, 0.3f * size * k * k, 0);
          out.push_back({false, At(p, size * 0.035f * (1 - k * 0.7f)), c, 1.0f});
        }
      }
      break;
    }
    case ParticleKind::Blast: {
      for (int i = 0; i < 26; ++i) {
        // The upward push is shorter than the unit direction, so the sum can never be zero and is
        // safe to normalise.
        const Vec3 dir = glm::normalize(RandDir(seed, i) + Vec3(0, 0.6f, 0));
        const float speed = 0.4f + Rand(seed, i, 3) * 0.6f;
        const Vec3 p = dir * (size * 0.6f * speed * std::sqrt(u));
        // Each lump starts at 30 percent, swells to full within the first 9 percent of the time,
        // and meanwhile shrinks steadily towards a fifth.
        const float s = size * (0.14f + 0.1f * Rand(seed, i, 4)) * (1.0f - u * 0.8f) * std::min(1.0f, u * 8 + 0.3f);
        const Color hot = Mix(Hex(0xFFF3B0), Hex(0xFF6A1A), std::min(1.0f, u * 2.5f));
        // Turns from yellow to orange by u = 0.4 and begins to darken to grey just before that, at
        // 0.375.
        out.push_back({false, At(p, s, Rand(seed, i, 5) * 6), Mix(hot, Hex(0x3A3533), std::max(0.0f, u * 1.6f - 0.6f)),
                       1.0f - u});
      }
      break;
    }
    case ParticleKind::MuzzleFlash: {
      // The flash lasts only the first 60 percent of the duration, and k runs from 1 to 0 over
      // that stretch.
      if (u > 0.6f) break;
      const float k = 1 - u / 0.6f;
      for (int i = 0; i < 7; ++i) {
        const Vec3 dir = glm::normalize(Vec3((Rand(seed, i, 1) - 0.5f) * 0.8f, (Rand(seed, i, 2) - 0.5f) * 0.8f, 1));
        out.push_back({false, At(dir * (size * 0.25f * Rand(seed, i, 3)), size * 0.12f * k, Rand(seed, i, 4) * 6),
                       Hex(i % 2 ? 0xFFF1A8 : 0xFFB43A), 1.0f});
      }
      break;
    }
    case ParticleKind::Smoke:
    case ParticleKind::Fire: {
      const bool fire = kind == ParticleKind::Fire;
      const int n = fire ? 14 : 10;
      // Time wraps per puff and the duration is not used, so the column runs until the caller
      // stops it. At t = 0, fire puff 7 of 14 is already at k = 0.5, which is 0.45 times the size
      // up.
      for (int i = 0; i < n; ++i) {
        // Each puff has its own phase, so a looping column never empties.
        const float k = std::fmod(t / (fire ? 0.9f : 2.2f) + static_cast<float>(i) / static_cast<float>(n), 1.0f);
        const Vec3 drift((Rand(seed, i, 1) - 0.5f) * 0.4f, 0, (Rand(seed, i, 2) - 0.5f) * 0.4f);
        const Vec3 p = (drift * (0.4f + k) + Vec3(0, k * (fire ? 0.9f : 1.8f), 0)) * size;
        if (fire) {
          const float s = size * 0.22f * (1 - k) * (0.7f + 0.3f * Rand(seed, i, 3));
          out.push_back({false, At(p, s, k * 4 + static_cast<float>(i)), Mix(Hex(0xFFE066), Hex(0xE8431C), k), 1.0f});
        } else {
          Color c = tinted ? tint : Hex(0x8A8E94);
          // Zero at both ends of a puff's life, with a peak of about 0.46 at k = 1/6, so its jump
          // from the top back to the bottom is not seen.
          c.a = 0.55f * (1 - k) * std::min(1.0f, k * 6);
          out.push_back({false, At(p, size * (0.15f + 0.3f * k), static_cast<float>(i)), c, 0.0f});
        }
      }
      break;
    }
    case ParticleKind::Sparks: {
      for (int i = 0; i < 18; ++i) {
        const Vec3 dir = glm::normalize(RandDir(seed, i) + Vec3(0, 0.8f, 0));
        // This is the time again, but held between 0 and the duration, so the sparks stop moving
        // once the effect is over.
        const float age = u * d;
        const Vec3 p = dir * (size * 1.2f * age) - Vec3(0, 4.9f * age * age * 0.3f, 0);
        out.push_back({false, At(p, size * 0.03f * (1 - u)), tinted ? tint : Hex(0xFFD54F), 1.0f});
      }
      break;
    }
    case ParticleKind::Confetti: {
      const Color palette[] = {Hex(0xD64541), Hex(0xF2C94C), Hex(0x3A7BD5), Hex(0x4CAF50), Hex(0xE040FB), Hex(0xF4F4F4)};
      for (int i = 0; i < 40; ++i) {
        const Vec3 start((Rand(seed, i, 1) - 0.5f) * 2.0f, 1.0f + Rand(seed, i, 2), (Rand(seed, i, 3) - 0.5f) * 2.0f);
        const float age = u * d;
        // Adding the index to the sway's phase keeps the flakes from swinging in step.
        const Vec3 p = start * size + Vec3(std::sin(age * 3 + static_cast<float>(i)) * 0.15f * size,
                                           -age * 0.5f * size, 0);
        out.push_back({true, At(p, size * 0.06f, age * 5 + static_cast<float>(i)), palette[i % 6], 0.3f});
      }
      break;
    }
  }
}

ModelMesh BuildParticleGem() {
  // An octahedron: the cheapest shape that still shows lit facets.
  MeshBuilder b;
  b.Colour(Color::White(), Paint::Primary);
  const Vec3 px(0.5f, 0, 0), nx(-0.5f, 0, 0), py(0, 0.5f, 0), ny(0, -0.5f, 0), pz(0, 0, 0.5f), nz(0, 0, -0.5f);
  // Visits the eight faces by choosing one end of each axis. Mirrored faces come out wound the
  // opposite way, so the sum of the corners is passed along to tell which side is outward.
  for (const Vec3& y : {py, ny})
    for (const Vec3& x : {px, nx})
      for (const Vec3& z : {pz, nz}) b.Triangle(x, y, z, x + y + z);
  return b.Build();
}

ModelMesh BuildParticleFlake() {
  MeshBuilder b;
  b.Colour(Color::White(), Paint::Primary);
  b.Box({0, 0, 0}, {1.0f, 0.08f, 0.6f});
  return b.Build();
}

}  // namespace kw::desktop
