#pragma once
// Plays one highway patrol level as a player would: waits out the loading screen, presses Play,
// sweeps the radar until a car locks, waits for the scan, then deals with the driver on the scan,
// action, fine and licence panels; takes or doubles the level reward, answers chase and car
// offers, watches the rewarded ads it asked for, and hands back once the next level's scene is up.
#include <string>

#include "bot/DriverJudge.h"
#include "bot/ModePlayer.h"
#include "bot/RadarSweep.h"

class PatrolPlayer : public ModePlayer {
 public:
  explicit PatrolPlayer(BotSeat& seat);

  // Plays the patrol level on screen until its reward is taken (or the level is skipped) and a
  // new scene has come up; returns "complete" or "skipped". `shownLevel` only labels the bot's
  // own lines. Throws BotStuck.
  std::string PlayLevel(int shownLevel) override;
  const std::string& skipReason() const override { return skipReason_; }

  // Game time the radar may stay hidden during play before the bot gives up on the level and
  // skips it, as a player whose radar never comes back would.
  static constexpr double kRadarGoneSeconds = 60.0;
  // A one-line account of what is on screen now, for reports.
  std::string Look();

 private:
  bool TakeTurn();  // one look and one action; true once the level is over
  bool OnAd();
  void OnLevelComplete();
  void OnCarOffer();
  void OnLicencePanel();
  void OnFinePanel();
  void OnActionPanel();
  void OnScanPanel();
  void OnChaseOffer();
  void Aim();
  bool SkipIfRadarGone();

  bool TapWhenReady(const std::string& path, int maxFrames = 180) {
    return hands_.TapWhenReady(path, maxFrames);
  }
  bool WatchRewardedAd() { return hands_.WatchRewardedAd(); }
  bool ReticleWide();
  bool Usable(const std::string& path);
  bool WantsChase();
  void Say(const std::string& line);
  void Wait(int frames);

  BotFinger& finger_;
  const BotOptions& options_;
  BotTally& tally_;
  SharedHudHands& hands_;
  DriverJudge judge_;
  RadarSweep sweep_;

  int level_ = 0;
  int chaseOffersSeen_ = 0;
  int carOffersSeen_ = 0;
  int finesWritten_ = 0;
  // Per encounter and per level.
  bool scanDecided_ = false;
  ScanChoice scanChoice_ = ScanChoice::PullOver;
  bool paFinal_ = false;  // the last warning was given; the car is stopping
  bool actionDecided_ = false;
  DriverStanding standing_ = DriverStanding::Unknown;
  LicenceVerdict licenceVerdict_ = LicenceVerdict::Approve;
  bool licenceJudged_ = false;
  bool chaseOfferAnswered_ = false;
  bool chaseRunning_ = false;
  bool rewardTaken_ = false;
  bool carOfferAnswered_ = false;
  bool carClaimTried_ = false;
  bool skipped_ = false;
  double radarHiddenSince_ = -1;  // game time the reticle went out of sight, -1 while it shows
  std::string skipReason_;
};
