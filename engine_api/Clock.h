#pragma once
// The source of real time for a world. Headless runs and tests use a virtual clock that advances
// a fixed amount per frame, so wall-clock waits are deterministic; the window uses the monotonic
// system clock.
#include <memory>

namespace kw {

class Clock {
 public:
  virtual ~Clock() = default;
  // Seconds since an arbitrary start; monotonic.
  virtual double Now() = 0;
  // Called by the world at the start of each frame (the virtual clock advances here).
  virtual void BeginFrame() {}
  // While held, Now() stands still, and it goes on from there when released: the game in the
  // background (a window that lost focus) neither ages its timers nor catches up when it returns.
  virtual void Hold(bool /*held*/) {}
};

class VirtualClock : public Clock {
 public:
  explicit VirtualClock(double framesPerSecond = 60.0) : step_(1.0 / framesPerSecond) {}
  double Now() override { return now_; }
  void BeginFrame() override { now_ += step_; }
  void SetFrameRate(double fps) { step_ = 1.0 / fps; }
  // Jumps ahead without a frame (the app coming back after time in the background).
  void Advance(double seconds) { now_ += seconds; }

 private:
  double step_;
  double now_ = 0.0;
};

std::shared_ptr<Clock> MakeSystemClock();

}  // namespace kw
