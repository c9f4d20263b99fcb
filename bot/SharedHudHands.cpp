#include "bot/SharedHudHands.h"

#include <ostream>

#include "bot/ModePlayer.h"
#include "bot/SharedHudPaths.h"

using namespace shared_hud_paths;
using nlohmann::json;

SharedHudHands::SharedHudHands(BotFinger& finger, const BotOptions& options, BotTally& tally,
                               std::ostream& out)
    : finger_(finger), options_(options), tally_(tally), out_(out) {}

void SharedHudHands::Say(const std::string& line) {
  if (options_.verbose) out_ << "  [" << level_ << "] " << line << std::endl;
}

bool SharedHudHands::WatchAdOnScreen(const std::function<void()>& beforeTouch) {
  if (WaitOutNoInternet(beforeTouch)) return true;
  const json ad = finger_.Ad();
  if (!ad.value("onScreen", false)) return false;
  if (beforeTouch) beforeTouch();
  const json& shown = ad["ad"];
  if (shown.value("rewardEarned", false) || shown.value("secondsLeft", 1.0) <= 0.0) {
    finger_.CloseAd();
    finger_.Frames(2);
  } else {
    finger_.Frames(15);
  }
  return true;
}

bool SharedHudHands::WaitOutNoInternet(const std::function<void()>& beforeTouch) {
  if (!finger_.Active(kNoInternetPanel)) {
    offlineRetries_ = 0;
    return false;
  }
  if (beforeTouch) beforeTouch();
  // The gate checks again a tenth of a second (real time) after Retry; five seconds between
  // taps is a patient player's pace (a headless frame is a sixtieth of a second of real time).
  constexpr long long kRetryFrames = 5 * 60;
  if (finger_.frame() >= nextRetryFrame_) {
    if (offlineRetries_ >= kOfflineRetries)
      throw BotOffline("stopped at the no-internet panel: the game waits there until the network is back (Retry tapped " +
                       std::to_string(offlineRetries_) + " times, 5 s apart)");
    if (finger_.Tap(kNoInternetRetry).empty()) {
      ++offlineRetries_;
      Say("no internet: tapped Retry");
    }
    nextRetryFrame_ = finger_.frame() + kRetryFrames;
  }
  finger_.Frames(10);
  return true;
}

bool SharedHudHands::WatchRewardedAd() {
  bool seen = false;
  // The networks answer within a few seconds; an ad that never comes leaves a toast instead.
  for (int waited = 0; waited < 600; waited += 10) {
    const json ad = finger_.Ad();
    if (ad.value("onScreen", false)) {
      seen = true;
      const json& shown = ad["ad"];
      if (shown.value("rewardEarned", false)) {
        finger_.CloseAd();
        finger_.Frames(2);
        ++tally_.rewardedAds;
        return true;
      }
    } else if (seen) {
      // It ran its course and closed by itself.
      ++tally_.rewardedAds;
      return true;
    } else if (!finger_.Toast().empty()) {
      break;  // the phone says there is no ad
    }
    finger_.Frames(10);
  }
  ++tally_.adsMissing;
  Say("no rewarded ad came");
  return false;
}

bool SharedHudHands::TapWhenReady(const std::string& path, int maxFrames) {
  std::string why;
  for (int waited = 0; waited <= maxFrames; waited += 5) {
    why = finger_.Tap(path);
    if (why.empty()) return true;
    finger_.Frames(5);
  }
  Say("could not tap " + path + ": " + why);
  return false;
}

bool SharedHudHands::TakeLevelReward() {
  // The rating card comes first; the reward buttons wait under it.
  if (finger_.Active(kRatePanel)) {
    if (TapWhenReady(kRateTopStar, 60)) Say("rated the game five stars");
    finger_.Frames(30);
    return false;
  }
  const std::string earned = finger_.Text(kEarnedCash);
  // Every other level the reward is multiplied by watching an ad.
  if (level_ % 2 == 0 && TapWhenReady(kGetCash, 120)) {
    if (WatchRewardedAd()) {
      Say("took the reward " + earned + " multiplied by the ad");
      return true;
    }
  }
  if (TapWhenReady(kNoThanks, 240)) {
    Say("took the reward " + earned);
    return true;
  }
  return false;
}

bool SharedHudHands::SkipLevel(const std::string& path) {
  return TapWhenReady(path, 30) && WatchRewardedAd();
}

std::size_t SharedHudHands::Mark() { return finger_.LogMark(); }

bool SharedHudHands::NextLevelStarted(std::size_t mark) {
  for (const auto& line : finger_.LogSince(mark)) {
    const std::string text = line.value("text", "");
    if (text == kStartScreenLaunch || text == kStartScreenFade) return true;
  }
  return false;
}
