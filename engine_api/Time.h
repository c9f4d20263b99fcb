#pragma once
// The game's clocks, as game code reads them. Game time is scaled by timeScale (0 pauses it);
// real time is not. The physics step is 0.02 s of game time; at most 1/3 s of scaled time is
// caught up per frame. Inside FixedUpdate, deltaTime() is the step length.
namespace kw {

class Time {
 public:
  static float deltaTime();
  static float unscaledDeltaTime();
  static float fixedDeltaTime();  // 0.02
  static float timeScale();
  // Takes effect from the next frame's deltas; survives scene loads.
  static void SetTimeScale(float scale);
  static double time();               // game time since start
  static double unscaledTime();       // real time since start
  static double realtimeSinceStartup();
  static long long frameCount();
  static bool inFixedStep();
};

}  // namespace kw
