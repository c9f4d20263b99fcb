#pragma once
// A particle effect at an object: fireworks, a blast, a muzzle flash, smoke, fire. The window
// draws its particles; headless it only keeps time, so game code and tests can rely on
// `isPlaying()` and on the effect ending by itself after `duration` (unless it loops).
//
// Play() restarts the effect from its first particle; Stop() ends emission at once. Switching the
// object off stops it; `playOnEnable` starts it each time the object comes on (the usual way a
// scene shows a one-shot effect: switch the object on). Time is game time (a paused game freezes
// smoke and fire).
#include <string>

#include "engine_api/Component.h"
#include "engine_api/Math.h"

namespace kw {

enum class ParticleKind { Fireworks, Blast, MuzzleFlash, Smoke, Fire, Sparks, Confetti };

class ParticleEffect : public Component {
 public:
  ParticleKind kind = ParticleKind::Smoke;
  float duration = 1.0f;        // seconds of game time of one play
  bool loop = false;            // smoke and fire usually loop
  bool playOnEnable = true;
  float size = 1.0f;            // metres across, the effect's overall scale
  Color color = Color::White(); // tint; the kind gives its own palette
  int seed = 0;                 // varies the pattern between copies

  void Play();
  void Stop();
  bool isPlaying() const { return playing_; }
  // Seconds since the last Play (what the window animates by).
  float time() const { return time_; }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  bool playing_ = false;
  float time_ = 0.0f;
};

}  // namespace kw
