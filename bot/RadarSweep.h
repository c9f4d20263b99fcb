#pragma once
// The finger on the touch pad that swings the radar: it presses on a free spot of the pad and
// drags slowly from side to side (slow enough that a car under the beam locks), with a gentle
// nod up and down so both near and far cars cross the beam. Lifting and pressing again carries on
// from where the radar points.
#include <string>

#include "bot/BotFinger.h"

class RadarSweep {
 public:
  RadarSweep(BotFinger& finger, std::string touchPadPath);

  // Puts the finger on the pad; false when no spot of the pad takes a touch now.
  bool Press();
  // Drags the held finger along the sweep for `frames` frames (one move per frame).
  void Sweep(int frames);
  // Keeps the finger still for `frames` frames.
  void Hold(int frames);
  void Lift();
  bool pressed() const { return down_; }

  // Drag speeds, in pixels per frame: far below what the game reads as a swipe.
  static constexpr float kSideSpeed = 5.0f;
  static constexpr float kNodSpeed = 1.0f;
  static constexpr float kSideReach = 320.0f;  // pixels either side of the press point
  static constexpr float kNodReach = 90.0f;    // pixels below the press point

 private:
  BotFinger& finger_;
  std::string pad_;
  bool down_ = false;
  BotPoint press_{};
  BotPoint at_{};
  float side_ = 0;      // offset from the press point
  float nod_ = 0;
  float sideDir_ = 1;
  float nodDir_ = 1;
  int spot_ = 0;        // which candidate spot to try first
};
