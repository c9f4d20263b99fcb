/*
 * Keeps an effect's playing flag and clock: Play restarts from zero, stopping leaves the time as
 * it is, and looping effects never end themselves.
 */
#include "engine_api/Particles.h"

#include "engine_api/Time.h"

namespace kw {

void ParticleEffect::Play() {
  playing_ = true;
  time_ = 0.0f;
}

void ParticleEffect::Stop() { playing_ = false; }

void ParticleEffect::OnEnable() {
  if (playOnEnable) Play();
}

void ParticleEffect::OnDisable() { playing_ = false; }

void ParticleEffect::Update() {
  if (!playing_) return;
  time_ += Time::deltaTime();
  if (!loop && time_ >= duration) playing_ = false;
}

}  // namespace kw
