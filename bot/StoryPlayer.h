#pragma once
// Plays one story mission as a player would: waits for the tap-to-play button and taps it,
// answers each decision as it comes up, watches the cutscenes and fail scenes, then takes the
// level reward on the level-complete panel and hands back once the next level has started.
//
// At each decision it takes the answer that moves the story on. On one story level in three (the
// second of the run, the fifth, ...) it first takes the other answer of every decision once (the
// loop or the fail scene), so the mission's loops and rewinds are played too. It knows which answer moves on as a player who has played
// the missions before does: by the caption.
#include <set>
#include <string>

#include "bot/ModePlayer.h"

class StoryPlayer : public ModePlayer {
 public:
  explicit StoryPlayer(BotSeat& seat);

  std::string PlayLevel(int shownLevel) override;
  const std::string& skipReason() const override { return skipReason_; }
  std::string Counts() const override;

  // The captions of the answers that move a mission on.
  static bool MovesOn(const std::string& caption);
  // True when the story level with this place in the run (0 the first) plays every decision's
  // other answer first.
  static bool PlaysDetours(int storyLevelOfRun) { return storyLevelOfRun % 3 == 1; }

  std::string Look();
  // Frames the bot reads a decision's captions before it answers (half a second).
  static constexpr int kReadingFrames = 30;

 private:
  bool TakeTurn();  // one look and one action; true once the level is over
  void Answer();

  BotFinger& finger_;
  const BotOptions& options_;
  SharedHudHands& hands_;

  int level_ = 0;
  int storyLevels_ = 0;  // story levels started in this run
  bool detourLevel_ = false;
  bool rewardTaken_ = false;
  std::size_t rewardMark_ = 0;
  bool failShowing_ = false;
  std::set<std::string> detoursTaken_;  // decisions (by their captions) already detoured this level
  std::string skipReason_;

  int decisions_ = 0;
  int detours_ = 0;  // loops and fail scenes chosen
  int fails_ = 0;    // fail scenes seen
};
