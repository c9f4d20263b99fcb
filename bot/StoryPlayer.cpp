/*
 * Plays a story level as a loop of small turns: PlayLevel clears the per-level state, then calls
 * TakeTurn until it reports the end, or throws BotStuck on a quit or a timeout. A turn reads the
 * screen afresh and handles the first thing that applies, so a tap that does not land is tried
 * again on a later turn. The totals behind Counts and the place in the run carry over from level
 * to level.
 */
#include "bot/StoryPlayer.h"

#include <cmath>
#include <sstream>

#include "bot/SharedHudPaths.h"
#include "bot/StoryHudPaths.h"

using namespace story_hud_paths;

namespace {
constexpr int kStoryScene = 2;
}

StoryPlayer::StoryPlayer(BotSeat& seat)
    : finger_(seat.finger), options_(seat.options), hands_(seat.hands) {}

// The match is exact, dots and capitals included: when neither caption of a decision is listed
// here, Answer throws.
bool StoryPlayer::MovesOn(const std::string& caption) {
  static const std::set<std::string> onward{
      "Use PA",        "Hit the van",         "Shoot a warning fire",  // the van chase
      "Go to the suspect..", "Slap her to stop..", "Arrest her..",      // the dancer
      "Run towards the car..", "Extinguish fire..", "Fine him..",       // the burning car
  };
  return onward.count(caption) > 0;
}

std::string StoryPlayer::Counts() const {
  return " decisions " + std::to_string(decisions_) + " detours " + std::to_string(detours_) + " fails " +
         std::to_string(fails_);
}

std::string StoryPlayer::Look() {
  std::ostringstream s;
  s << "scene " << finger_.Scene() << ", t=" << std::lround(finger_.gameTime()) << " s, shows:";
  bool any = false;
  auto note = [&](const char* path, const std::string& what) {
    if (finger_.Active(path)) {
      s << ' ' << what;
      any = true;
    }
  };
  note(shared_hud_paths::kLoading, "loading");
  for (const char* tap : kTapToPlay) note(tap, "tap-to-play");
  if (finger_.Active(kDecisions)) {
    s << " decision \"" << finger_.Text(kCaption1) << "\" / \"" << finger_.Text(kCaption2) << '"';
    any = true;
  }
  note(kFailText, "fail text \"" + finger_.Text(kFailText) + '"');
  note(kSubtitle, "subtitle \"" + finger_.Text(kSubtitle) + '"');
  note(shared_hud_paths::kLevelComplete, "level-complete");
  if (!any) s << " nothing to tap";
  return s.str();
}

std::string StoryPlayer::PlayLevel(int shownLevel) {
  level_ = shownLevel;
  hands_.SetLevel(shownLevel);
  rewardTaken_ = failShowing_ = false;
  detoursTaken_.clear();
  // The count before the increment is passed on: levels 0, 1, 2, 3, 4 of the run give no, yes, no,
  // no, yes.
  detourLevel_ = PlaysDetours(storyLevels_++);
  const double startTime = finger_.gameTime();
  const long long startFrame = finger_.frame();
  // Four times the timeout's frames at 60 a second (100 s gives 24000), so the wait also ends when
  // game time stands still or crawls.
  const long long maxFrames = static_cast<long long>(options_.levelTimeoutSeconds * 60.0 * 4.0);
  while (!TakeTurn()) {
    if (finger_.quit()) throw BotStuck("the game quit during level " + std::to_string(level_));
    if (finger_.gameTime() - startTime > options_.levelTimeoutSeconds ||
        finger_.frame() - startFrame > maxFrames) {
      std::ostringstream why;
      why << "story level " << level_ << " did not finish within " << options_.levelTimeoutSeconds
          << " s of game time; last saw: " << Look();
      throw BotStuck(why.str());
    }
  }
  return "complete";
}

bool StoryPlayer::TakeTurn() {
  if (hands_.WatchAdOnScreen()) return false;
  // Must come before the scene check below: once the reward is taken, leaving the story scene ends
  // the level, while before that it only means waiting.
  if (rewardTaken_) {
    // The reward is counted into the cash; the next level's scene comes up after a short wait.
    if (finger_.Scene() != kStoryScene || hands_.NextLevelStarted(rewardMark_)) return true;
    finger_.Frames(10);
    return false;
  }
  if (finger_.Scene() != kStoryScene) {
    finger_.Frames(10);
    return false;
  }
  if (finger_.Active(shared_hud_paths::kLevelComplete)) {
    if (hands_.TakeLevelReward()) {
      rewardTaken_ = true;
      rewardMark_ = hands_.Mark();
    }
    return false;
  }
  const bool failUp = finger_.Active(kFailText);
  // Counts a fail text once, on the turn it appears, and does not return, so buttons shown with it
  // are still handled.
  if (failUp && !failShowing_) {
    ++fails_;
    hands_.Say("watched the fail scene: " + finger_.Text(kFailText));
  }
  failShowing_ = failUp;
  for (const char* tap : kTapToPlay) {
    if (finger_.Active(tap)) {
      if (hands_.TapWhenReady(tap, 60)) hands_.Say("tapped to play");
      return false;
    }
  }
  if (finger_.Active(kDecisions)) {
    Answer();
    return false;
  }
  finger_.Frames(10);  // a cutscene plays
  return false;
}

void StoryPlayer::Answer() {
  // The captions are read while the buttons pop in; a tap in the group's first frame would land
  // before the buttons have grown.
  finger_.Frames(kReadingFrames);
  // The group may have gone during the wait, and its captions with it.
  if (!finger_.Active(kDecisions)) return;
  const std::string first = finger_.Text(kCaption1);
  const std::string second = finger_.Text(kCaption2);
  const bool firstMovesOn = MovesOn(first);
  if (!firstMovesOn && !MovesOn(second))
    throw BotStuck("a decision the bot does not know: \"" + first + "\" / \"" + second + '"');
  // The onward answer, or once per decision on a detour level the other one.
  const std::string decision = first + "|" + second;
  const bool onward = !detourLevel_ || detoursTaken_.count(decision) > 0;
  // If the first caption is the onward one, a detour level's first visit has onward false and taps
  // Button2; when the same captions come back, onward is true and Button1 is tapped.
  const bool tapFirst = onward == firstMovesOn;
  const char* path = tapFirst ? kButton1 : kButton2;
  // Leaving before the insert keeps the detour due when the tap fails.
  if (!hands_.TapWhenReady(path, 60)) return;  // looked at again next turn
  ++decisions_;
  if (!onward) {
    ++detours_;
    detoursTaken_.insert(decision);
  }
  hands_.Say(std::string("answered \"") + (tapFirst ? first : second) + '"');
  finger_.Frames(5);
}
