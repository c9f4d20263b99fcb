#pragma once
// Plays a stop-and-search level as a player would: taps to play (and, the first time, looks
// through the officer's outfits), drags the camera slider to the driver, the trunk and the plate,
// touches the licence photo and ID, opens the trunk and touches each item, runs the body search
// by sweeping the scanner until the meter fills, cuts the bomb's wires in the order the strip
// shows, aims at the gunman until the aim meter fills, then arrests or releases by what it saw,
// retries a failed level, answers the outfit offer, and takes the level reward.
//
// What it decides: a found weapon (a search find or a bomb) or a licence that names another car
// means arrest; a photo that does not match while the plate does gets the benefit of the doubt
// (an old photo); the first wrong plate with nothing found is let go once per run, to learn what
// that costs, and arrested on the retry.
#include <string>

#include "bot/ModePlayer.h"

class StopSearchPlayer : public ModePlayer {
 public:
  explicit StopSearchPlayer(BotSeat& seat);
  std::string PlayLevel(int shownLevel) override;
  const std::string& skipReason() const override { return skipReason_; }
  std::string Counts() const override;

 private:
  bool TakeTurn();
  void ResetLevel();
  std::string Look();
  void Wait(int frames);
  std::string Level(const char* part) const;
  bool TapScene(const std::string& path);
  void SlideTo(float value);
  void Inspect();
  void Decide();
  void Search();
  void Defuse();
  void Aim();
  void AnswerOffer();
  void BrowseOutfits();
  bool OnUnlockPanel();
  std::optional<BotPoint> ScreenPoint(const std::string& path);

  BotFinger& finger_;
  const BotOptions& options_;
  SharedHudHands& hands_;
  int levelIndex_ = -1;
  // Per level (again after a retry).
  bool photoChecked_ = false, idChecked_ = false, trunkTouched_ = false, itemsTouched_ = false;
  bool wrongId_ = false, wrongPhoto_ = false, weaponFound_ = false, searched_ = false;
  bool rewardTaken_ = false, failedHere_ = false, aimed_ = false;
  int inspectTries_ = 0;
  // Over the run.
  bool doubtUsed_ = false, stageVisited_ = false;
  int offersSeen_ = 0;
  int arrests_ = 0, releases_ = 0, fails_ = 0, searches_ = 0, defused_ = 0, shootouts_ = 0;
  int outfitsClaimed_ = 0, offersDeclined_ = 0;
  std::string skipReason_;
};
