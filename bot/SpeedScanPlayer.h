#pragma once
// Plays one speed-scan level as a player would: taps the start screen, holds the joystick and
// swings the scanner beam onto the car the next stop goes to until its speed shows, pulls over
// when that car is far enough behind to skid to a stop in front of the patrol car (or lays the
// spike on the over-speeder level), judges each driver by the colour of the record, takes the
// level reward and hands back once the next level has started.
#include <string>

#include "bot/ModePlayer.h"

class SpeedScanPlayer : public ModePlayer {
 public:
  explicit SpeedScanPlayer(BotSeat& seat);
  std::string PlayLevel(int shownLevel) override;
  const std::string& skipReason() const override { return skipReason_; }
  std::string Counts() const override;

  // The gap (pull-over spot minus car, in units) the bot wants when the car reacts: inside the
  // band where it skids to a stop 10 units short.
  static constexpr double kWantedGap = 22.0;

 private:
  struct Target {
    long long id = 0;
    double x = 0, y = 0, z = 0;
    std::string speedText;
  };
  bool TakeTurn();
  bool FindTarget(Target& out);
  void Aim(const Target& target);
  void PlayRoad();
  void Judge();
  void Lift();
  double PatrolZ();

  BotFinger& finger_;
  const BotOptions& options_;
  SharedHudHands& hands_;
  std::string skipReason_;
  bool rewardTaken_ = false;
  std::size_t mark_ = 0;
  bool held_ = false;
  BotPoint stickCentre_;
  float stickRadius_ = 1;
  long long lastTarget_ = 0;
  double lastSpeed_ = 30;
  int stops_ = 0, spikes_ = 0, verdicts_[3] = {0, 0, 0};
};
