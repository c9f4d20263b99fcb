#pragma once
// How the particle effects of `kw::ParticleEffect` look: each kind is a small set of low-poly
// chunks (faceted gems for sparks and fire, puffs for smoke, flat flakes for confetti) whose
// places, sizes and colours are worked out from the effect's time and seed alone, so a paused
// game freezes them and two copies with different seeds differ.
#include <vector>

#include <glm/mat4x4.hpp>

#include "desktop/MeshBuilder.h"
#include "engine_api/Particles.h"

namespace kw::desktop {

struct Particle {
  bool flake = false;       // flat square (confetti) instead of a gem
  glm::mat4 local{1.0f};    // relative to the effect's object
  Color color;
  float glow = 0;           // 0 lit .. 1 unlit full colour
};

// Appends the particles of `kind` at `time` seconds into a play of `duration` (looping effects
// pass the time inside the current loop).
void EmitParticles(ParticleKind kind, float time, float duration, float size, const Color& tint, int seed,
                   std::vector<Particle>& out);

ModelMesh BuildParticleGem();
ModelMesh BuildParticleFlake();

}  // namespace kw::desktop
