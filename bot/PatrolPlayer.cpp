#include "bot/PatrolPlayer.h"

#include <cmath>
#include <ostream>
#include <sstream>

#include "bot/PatrolHudPaths.h"

using namespace patrol_hud_paths;
using nlohmann::json;

namespace {
constexpr int kPatrolScene = 1;
}

PatrolPlayer::PatrolPlayer(BotSeat& seat)
    : finger_(seat.finger),
      options_(seat.options),
      tally_(seat.tally),
      hands_(seat.hands),
      sweep_(seat.finger, kTouchPad) {}

void PatrolPlayer::Say(const std::string& line) { hands_.Say(line); }

void PatrolPlayer::Wait(int frames) {
  sweep_.Hold(frames);
}

bool PatrolPlayer::Usable(const std::string& path) {
  return finger_.Active(path) && finger_.Interactable(path);
}

std::string PatrolPlayer::PlayLevel(int shownLevel) {
  level_ = shownLevel;
  hands_.SetLevel(shownLevel);
  scanDecided_ = actionDecided_ = licenceJudged_ = false;
  chaseOfferAnswered_ = chaseRunning_ = rewardTaken_ = carOfferAnswered_ = carClaimTried_ = skipped_ = false;
  radarHiddenSince_ = -1;
  const double startTime = finger_.gameTime();
  const long long startFrame = finger_.frame();
  // Slow motion and pauses stretch a level in frames; the frame bound only catches a game that
  // stopped its clock for good.
  const long long maxFrames = static_cast<long long>(options_.levelTimeoutSeconds * 60.0 * 4.0);
  double nextLook = startTime + 30.0;
  long long nextLookFrame = startFrame + 3600;
  while (!TakeTurn()) {
    if (options_.verbose && (finger_.gameTime() >= nextLook || finger_.frame() >= nextLookFrame)) {
      nextLook = finger_.gameTime() + 30.0;
      nextLookFrame = finger_.frame() + 3600;
      Say("sees " + Look());
    }
    if (finger_.quit()) throw BotStuck("the game quit during level " + std::to_string(level_));
    if (finger_.gameTime() - startTime > options_.levelTimeoutSeconds ||
        finger_.frame() - startFrame > maxFrames) {
      sweep_.Lift();
      std::ostringstream why;
      why << "level " << level_ << " did not finish within " << options_.levelTimeoutSeconds
          << " s of game time; last saw: " << Look();
      throw BotStuck(why.str());
    }
  }
  sweep_.Lift();
  return skipped_ ? "skipped" : "complete";
}

std::string PatrolPlayer::Look() {
  std::ostringstream s;
  s << "scene " << finger_.Scene() << ", t=" << std::lround(finger_.gameTime()) << " s (time scale "
    << finger_.Must({{"cmd", "timeScale"}}).value("timeScale", 1.0) << "), panels:";
  bool any = false;
  for (const char* p : {kLoading, kMainMenu, kGameplay, kScanPanel, kActionPanel, kFinePanel, kLicencePanel,
                        kLevelComplete, kRatePanel, kCarOffer, kChaseButton, kJoystick, kSettingsPanel, kGetCashPanel,
                        kGarage, kTutorialObjective, kPaText, kPullOverPopUp}) {
    if (finger_.Active(p)) {
      s << ' ' << (std::string(p).substr(std::string(p).rfind('/') + 1));
      any = true;
    }
  }
  if (!any) s << " none";
  s << ", progress " << finger_.Fill(kProgress);
  if (finger_.Active(kTutorialObjective)) s << ", prompt \"" << finger_.Text(kTutorialText) << '"';
  if (finger_.Active(kScanPanel)) s << ", driver " << DriverJudge::Name(DriverJudge::StandingFromCard(finger_.Sprite(kScanPromptBg)));
  const json ad = finger_.Ad();
  if (ad.value("onScreen", false)) s << ", an ad on screen";
  s << ", radar " << (ReticleWide() ? "scanning" : "free") << ", finger " << (sweep_.pressed() ? "down" : "up");
  return s.str();
}

bool PatrolPlayer::TakeTurn() {
  if (rewardTaken_) {
    // The reward is counted into the cash; the next level's scene comes up after a short wait.
    if (finger_.Scene() != kPatrolScene) return true;
    if (!finger_.Active(kLevelComplete) && finger_.Active(kMainMenu)) return true;
    if (!OnAd()) Wait(10);
    return false;
  }
  if (OnAd()) return false;
  if (finger_.Scene() != kPatrolScene) {
    Wait(10);
    return false;
  }
  if (finger_.Active(kLevelComplete)) {
    OnLevelComplete();
    return false;
  }
  if (finger_.Active(kCarOffer)) {
    OnCarOffer();
    return false;
  }
  // Screens the bot never opens on purpose; close them if they are up.
  for (auto [panel, close] : {std::pair{kSettingsPanel, kSettingsClose}, std::pair{kGetCashPanel, kGetCashPanelClose},
                              std::pair{kGarage, kGarageClose}}) {
    if (finger_.Active(panel)) {
      sweep_.Lift();
      Say(std::string("closing ") + panel);
      if (!finger_.Tap(close).empty()) Wait(10);
      return false;
    }
  }
  if (finger_.Active(kLicencePanel)) {
    OnLicencePanel();
    return false;
  }
  if (finger_.Active(kFinePanel)) {
    OnFinePanel();
    return false;
  }
  if (finger_.Active(kActionPanel)) {
    OnActionPanel();
    return false;
  }
  actionDecided_ = false;
  licenceJudged_ = false;
  if (finger_.Active(kScanPanel)) {
    OnScanPanel();
    return false;
  }
  scanDecided_ = false;
  if (finger_.Active(kJoystick)) {
    // The chase: the patrol car gains on the runaway by itself; the bot keeps its hands still.
    if (!chaseRunning_) Say("chasing the runaway");
    chaseRunning_ = true;
    sweep_.Lift();
    Wait(15);
    return false;
  }
  if (chaseRunning_) {
    chaseRunning_ = false;
    Say("the runaway got away; back on patrol");
  }
  if (finger_.Active(kChaseButton)) {
    OnChaseOffer();
    return false;
  }
  chaseOfferAnswered_ = false;
  if (finger_.Active(kMainMenu)) {
    sweep_.Lift();
    // The loading screen and the start fade cover the menu at first; the tap waits for them.
    if (finger_.Tap(kPlay).empty()) {
      Say("pressed Play");
    } else {
      Wait(10);
    }
    return false;
  }
  if (finger_.Active(kGameplay) && finger_.Active(kTouchPad)) {
    if (!SkipIfRadarGone()) Aim();
    return false;
  }
  Wait(10);
  return false;
}

bool PatrolPlayer::OnAd() {
  return hands_.WatchAdOnScreen([this] { sweep_.Lift(); });
}

bool PatrolPlayer::ReticleWide() {
  // While a car is being scanned the reticle opens from a small cross into a frame around it.
  auto a = finger_.Position(kReticleCorner1);
  auto b = finger_.Position(kReticleCorner2);
  if (!a || !b) return false;
  const double dx = (*a)[0] - (*b)[0];
  const double dy = (*a)[1] - (*b)[1];
  return std::sqrt(dx * dx + dy * dy) > 1.0;
}

bool PatrolPlayer::SkipIfRadarGone() {
  if (finger_.Active(kReticleCorner1)) {
    radarHiddenSince_ = -1;
    return false;
  }
  if (radarHiddenSince_ < 0) radarHiddenSince_ = finger_.gameTime();
  if (finger_.gameTime() - radarHiddenSince_ < kRadarGoneSeconds) return false;
  sweep_.Lift();
  radarHiddenSince_ = finger_.gameTime();  // try again later if the skip does not go through
  Say("the radar has been gone for a minute; skipping the level");
  if (!hands_.SkipLevel(kGameplaySkipLevel)) return true;
  skipReason_ = "the radar did not come back for " + std::to_string(static_cast<int>(kRadarGoneSeconds)) +
                " s of play";
  skipped_ = true;
  rewardTaken_ = true;  // the next level's scene comes up the same way
  return true;
}

void PatrolPlayer::Aim() {
  if (!sweep_.pressed() && !sweep_.Press()) {
    Wait(5);
    return;
  }
  // A car under the beam locks while the finger rests: hold still until the scan is through.
  if (ReticleWide()) sweep_.Hold(6);
  else sweep_.Sweep(6);
}

void PatrolPlayer::OnScanPanel() {
  sweep_.Lift();
  if (!scanDecided_) {
    paFinal_ = false;
    ScanView v;
    v.standing = DriverJudge::StandingFromCard(finger_.Sprite(kScanPromptBg));
    v.progress = finger_.Fill(kProgress);
    v.letGoUsable = finger_.Interactable(kScanRelease);
    v.ramUnlocked = finger_.Interactable(kScanRam) && !finger_.Active(kScanRamLock);
    scanChoice_ = judge_.OnScan(v);
    standing_ = v.standing;
    scanDecided_ = true;
    ++tally_.scans;
    std::ostringstream s;
    s << "scanned a " << DriverJudge::Name(v.standing) << " driver (\"" << finger_.Text(kScanPrompt1)
      << "\"), progress " << v.progress << ": " << DriverJudge::Name(scanChoice_);
    Say(s.str());
    const char* path = scanChoice_ == ScanChoice::LetGo ? kScanRelease
                       : scanChoice_ == ScanChoice::Ram ? kScanRam
                                                        : kScanPullOver;
    if (!TapWhenReady(path)) {
      if (scanChoice_ != ScanChoice::PullOver && TapWhenReady(kScanPullOver)) scanChoice_ = ScanChoice::PullOver;
      else scanDecided_ = false;  // look again next turn
      return;
    }
    if (scanChoice_ == ScanChoice::LetGo) ++tally_.letGo;
    if (scanChoice_ == ScanChoice::Ram) ++tally_.rams;
    return;
  }
  if (scanChoice_ != ScanChoice::PullOver) {
    Wait(10);
    return;
  }
  // A stubborn driver needs warnings over the public address before stopping. A warning that
  // does not make them stop shows the shout for a moment; the one that does shows no shout, and
  // the car pulls over a second later.
  if (paFinal_ || finger_.Active(kPaText) || finger_.Active(kScanPaWait)) {
    Wait(10);
    return;
  }
  if (finger_.Active(kScanPa)) {
    if (!finger_.Tap(kScanPa).empty()) {
      Wait(5);
      return;
    }
    ++tally_.warnings;
    finger_.Frames(6);
    if (finger_.Active(kPaText)) {
      Say("warned the driver over the PA");
    } else {
      paFinal_ = true;
      Say("warned the driver over the PA; the driver is pulling over");
    }
    return;
  }
  if (Usable(kScanPullOver)) {
    // Still up after the tap: tap again (a tap during the panel's pop-in may not have counted).
    if (finger_.Tap(kScanPullOver).empty()) return;
  }
  Wait(10);
}

void PatrolPlayer::OnActionPanel() {
  sweep_.Lift();
  if (actionDecided_) {
    Wait(10);
    return;
  }
  ActionView v;
  v.standing = DriverJudge::StandingFromCard(finger_.Sprite(kActionPromptBg));
  if (v.standing == DriverStanding::Unknown) v.standing = standing_;
  v.releaseUsable = finger_.Interactable(kActionRelease);
  v.fineUsable = finger_.Interactable(kActionFine);
  v.arrestUsable = finger_.Interactable(kActionArrest);
  v.licenceUnlocked = finger_.Interactable(kActionLicence) && !finger_.Active(kActionLicenceLock);
  const ActionChoice choice = judge_.OnAction(v);
  const char* path = choice == ActionChoice::Release ? kActionRelease
                     : choice == ActionChoice::Fine  ? kActionFine
                     : choice == ActionChoice::Arrest ? kActionArrest
                                                      : kActionLicence;
  if (!TapWhenReady(path)) return;  // decided again next turn
  actionDecided_ = true;
  ++tally_.pulledOver;
  Say(std::string("pulled over a ") + DriverJudge::Name(v.standing) + " driver: " + DriverJudge::Name(choice));
  if (choice == ActionChoice::Release) ++tally_.released;
  if (choice == ActionChoice::Arrest) ++tally_.arrests;
}

void PatrolPlayer::OnFinePanel() {
  sweep_.Lift();
  // Every fourth ticket is pushed into the five-times range and collected with an ad.
  const bool tryAd = tally_.fines % 4 == 3 && !finger_.Active(kFineAdArea);
  if (tryAd) {
    if (auto slider = finger_.ScreenRect(kFineSlider)) {
      const BotPoint p = slider->At(0.8f, 0.5f);
      finger_.Down(p);
      finger_.Up(p);
      finger_.Frames(40);  // the ad ticket swaps in after half a second
    }
  }
  if (finger_.Active(kFineAdArea)) {
    if (TapWhenReady(kFineAdCollect, 60)) {
      if (WatchRewardedAd()) {
        ++tally_.fines;
        ++tally_.adFines;
        Say("collected the five-times fine with an ad");
        return;
      }
    }
    // No ad: back to the plain ticket.
    if (auto slider = finger_.ScreenRect(kFineSlider)) {
      const BotPoint p = slider->At(0.3f, 0.5f);
      finger_.Down(p);
      finger_.Up(p);
      finger_.Frames(40);
    }
    if (finger_.Active(kFineAdArea)) return;
  }
  const std::string amount = finger_.Text(kFineAmount);
  if (TapWhenReady(kFineCollect)) {
    ++tally_.fines;
    Say("collected a fine of " + amount);
  }
}

void PatrolPlayer::OnLicencePanel() {
  sweep_.Lift();
  if (finger_.Active(kLicenceFirst)) {
    if (!licenceJudged_) {
      const std::string bubble = finger_.Text(kLicenceBubble);
      const std::string name = finger_.Text(kLicenceName);
      licenceVerdict_ = DriverJudge::OnLicence(bubble, name);
      licenceJudged_ = true;
      Say("licence of \"" + name + "\", driver says \"" + DriverJudge::NameInBubble(bubble) + "\": " +
          (licenceVerdict_ == LicenceVerdict::Approve ? "looks fine" : "forged"));
    }
    if (licenceVerdict_ == LicenceVerdict::Approve) {
      if (TapWhenReady(kLicenceApprove)) ++tally_.licencesApproved;
    } else {
      TapWhenReady(kLicenceSuspicious);
    }
    return;
  }
  if (finger_.Active(kLicencePointing)) {
    // Point at the name that does not match the driver.
    if (!TapWhenReady(kLicenceNameArea, 30)) Wait(5);
    return;
  }
  if (finger_.Active(kLicenceVerdict)) {
    if (licenceVerdict_ == LicenceVerdict::Forged) {
      if (TapWhenReady(kLicenceArrest)) {
        ++tally_.licencesForged;
        ++tally_.arrests;
      }
    } else if (TapWhenReady(kLicenceLetSlide)) {
      ++tally_.licencesApproved;
    }
    return;
  }
  Wait(5);
}

bool PatrolPlayer::WantsChase() {
  switch (options_.chase) {
    case BotChasePolicy::Accept: return true;
    case BotChasePolicy::Decline: return false;
    case BotChasePolicy::Alternate: break;
  }
  return chaseOffersSeen_ % 2 == 0;  // the first offer is accepted, the next declined, ...
}

void PatrolPlayer::OnChaseOffer() {
  sweep_.Lift();
  if (chaseOfferAnswered_) {
    Wait(10);  // declined: the offer runs out by itself
    return;
  }
  chaseOfferAnswered_ = true;
  ++tally_.chaseOffers;
  const bool accept = WantsChase();
  ++chaseOffersSeen_;
  if (!accept) {
    Say("let the runaway go");
    return;
  }
  if (TapWhenReady(kChaseButton, 30) && WatchRewardedAd()) {
    ++tally_.chasesAccepted;
    Say("accepted the chase");
  }
}

void PatrolPlayer::OnLevelComplete() {
  sweep_.Lift();
  if (chaseRunning_) {
    ++tally_.chasesWon;
    chaseRunning_ = false;
    Say("caught the runaway");
  }
  if (hands_.TakeLevelReward()) rewardTaken_ = true;
}

void PatrolPlayer::OnCarOffer() {
  sweep_.Lift();
  if (carOfferAnswered_) {
    Wait(10);
    return;
  }
  // Offers are declined and claimed in turn; a claim whose ad never comes becomes a decline.
  const bool claim = carOffersSeen_ % 2 == 1;
  if (claim && !carClaimTried_) {
    carClaimTried_ = true;
    if (TapWhenReady(kCarOfferClaim) && WatchRewardedAd()) {
      Say("claimed the offered car");
      carOfferAnswered_ = true;
      ++carOffersSeen_;
      return;
    }
  }
  if (TapWhenReady(kCarOfferDecline)) {
    Say("declined the offered car");
    carOfferAnswered_ = true;
    ++carOffersSeen_;
  }
}
