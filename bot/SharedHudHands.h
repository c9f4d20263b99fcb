#pragma once
// What a player does on the HUD that every mode shares: watching ads, taking the level reward on
// the level-complete panel (after the rating card), skipping a level with the skip button's ad,
// and waiting for the next level's start. Every mode player uses these, so the shared screens are
// played the same way in every mode.
#include <functional>
#include <iosfwd>
#include <string>

#include "bot/Bot.h"
#include "bot/BotFinger.h"
#include "bot/BotTally.h"

class SharedHudHands {
 public:
  SharedHudHands(BotFinger& finger, const BotOptions& options, BotTally& tally, std::ostream& out);

  // The shown level number that labels the --verbose lines.
  void SetLevel(int shownLevel) { level_ = shownLevel; }
  int level() const { return level_; }
  // One --verbose line ("  [level] line").
  void Say(const std::string& line);

  // A full-screen ad that is up: watched to its end and closed if it does not close by itself;
  // or the no-internet panel, waited out (WaitOutNoInternet). False when neither is on screen.
  // `beforeTouch` runs first when there is one (lift a finger).
  bool WatchAdOnScreen(const std::function<void()>& beforeTouch = {});
  // The no-internet panel: Retry is tapped as a player would, every few seconds of real time;
  // once it has been tapped kOfflineRetries times with the panel still up, throws BotOffline.
  // False when the panel is not up.
  bool WaitOutNoInternet(const std::function<void()>& beforeTouch = {});
  static constexpr int kOfflineRetries = 3;
  // Taps a button, retrying while it is still popping in, covered or not yet switched on; false
  // when it never took the tap within `maxFrames`.
  bool TapWhenReady(const std::string& path, int maxFrames = 180);
  // After asking for a rewarded ad: waits for it and watches it to the end. False when no ad came
  // (the no-ad toast showed, or nothing within ten seconds).
  bool WatchRewardedAd();

  // One turn on the level-complete panel: five stars on the rating card when it is up, otherwise
  // the reward, multiplied with a rewarded ad on every other level (plain when no ad comes).
  // True once the reward has been taken.
  bool TakeLevelReward();
  // Taps the skip button at `path` and watches its ad; true when the skip went through.
  bool SkipLevel(const std::string& path);

  // Marks the log; NextLevelStarted(mark) is true once a level start has run since then (every
  // mode's level start logs its start screen).
  std::size_t Mark();
  bool NextLevelStarted(std::size_t mark);

 private:
  BotFinger& finger_;
  const BotOptions& options_;
  BotTally& tally_;
  std::ostream& out_;
  int level_ = 0;
  int offlineRetries_ = 0;
  long long nextRetryFrame_ = 0;
};
