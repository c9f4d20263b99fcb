#pragma once
// The clocks of one world as the frame loop advances them (read by Time, the scheduler and the
// physics step count).
namespace kw {

struct FrameTime {
  static constexpr double kFixedStep = 0.02;
  static constexpr double kMaxScaledDelta = 1.0 / 3.0;

  double unscaledDelta = 0.0;
  double scaledDelta = 0.0;
  float frameScale = 1.0f;     // the time scale used by this frame's deltas
  float requestedScale = 1.0f; // the value last written; used from the next frame on
  double gameTime = 0.0;
  double unscaledTime = 0.0;
  double wallNow = 0.0;        // the clock at the start of this frame
  double wallStart = 0.0;
  double lastWall = 0.0;
  double fixedAccumulator = 0.0;
  long long frame = 0;
  long long fixedSteps = 0;  // physics steps run so far
  bool inFixedStep = false;
};

}  // namespace kw
