/*
 * Plays a level by looking and acting in turns: PlayLevel repeats TakeTurn until the reward is
 * taken, then waits for the next level to start. TakeTurn tests the screen in a fixed order, from
 * ads and panels down to the inspection, and the first match decides the turn. Inspect, Search and
 * Defuse leave what they found in per-level flags, and Decide turns those flags into an arrest or
 * a release. ResetLevel clears the flags at the start and after a retry, while failedHere_ lasts
 * through retries, and doubtUsed_ and stageVisited_ through the whole run.
 */
#include "bot/StopSearchPlayer.h"

#include <cmath>
#include <sstream>

#include "bot/SharedHudPaths.h"
#include "bot/StopSearchHudPaths.h"

using namespace stop_search_paths;
using nlohmann::json;

namespace {
constexpr int kScene = 3;
// Both the level lookup and the unlock panel search try numbers 0 to 15, so content numbered
// higher would not be found.
constexpr int kMaxLevels = 16;

// The strip's colours as the eye names them.
std::string ColourName(const json& c) {
  const double r = c[0].get<double>(), g = c[1].get<double>(), b = c[2].get<double>();
  // Green must lead both other channels, so a yellow such as 1, 0.8, 0.1 falls to the second test;
  // whatever passes neither is called Purple. The word returned becomes part of the wire's path.
  if (g > r && g > b) return "Green";
  if (r > 0.8 && g > 0.6 && b < 0.4) return "Yellow";
  return "Purple";
}
}  // namespace

StopSearchPlayer::StopSearchPlayer(BotSeat& seat)
    : finger_(seat.finger), options_(seat.options), hands_(seat.hands) {}

std::string StopSearchPlayer::Counts() const {
  std::ostringstream s;
  s << " ss-arrests " << arrests_ << " ss-releases " << releases_ << " ss-fails " << fails_ << " ss-searches "
    << searches_ << " ss-defused " << defused_ << " ss-shootouts " << shootouts_ << " ss-outfits "
    << outfitsClaimed_ << " ss-offers-declined " << offersDeclined_;
  return s.str();
}

// Setting levelIndex_ to -1 makes the next turns look up the playing level again. rewardTaken_ and
// failedHere_ are left alone here; PlayLevel clears them, so a retry still knows that the level
// failed once.
void StopSearchPlayer::ResetLevel() {
  levelIndex_ = -1;
  photoChecked_ = idChecked_ = trunkTouched_ = itemsTouched_ = false;
  wrongId_ = wrongPhoto_ = weaponFound_ = searched_ = false;
  inspectTries_ = 0;
  aimed_ = false;
}

void StopSearchPlayer::Wait(int frames) { finger_.Frames(frames); }

std::string StopSearchPlayer::Level(const char* part) const {
  return std::string(kLevels) + std::to_string(levelIndex_) + part;
}

std::optional<BotPoint> StopSearchPlayer::ScreenPoint(const std::string& path) {
  auto p = finger_.Field(path, "screenPoint");
  if (!p || !p->is_array()) return std::nullopt;
  return BotPoint{(*p)[0].get<float>(), (*p)[1].get<float>()};
}

// A tap on something in the street, where it shows on screen.
bool StopSearchPlayer::TapScene(const std::string& path) {
  auto p = ScreenPoint(path);
  // Only what shows on the screen can be touched.
  const auto screen = finger_.ScreenRect("HUD");  // the root canvas covers the screen
  if (!p || !screen || p->x < 0 || p->y < 0 || p->x > screen->width || p->y > screen->height) return false;
  finger_.Down(*p, 2);
  finger_.Up(*p, 2);
  return true;
}

// The finger drags the slider's handle to a value, a few pixels a frame.
void StopSearchPlayer::SlideTo(float value) {
  auto rect = finger_.ScreenRect(kSlider);
  auto now = finger_.Field(kSlider, "value");
  if (!rect || !now) return;
  // The slider's value is taken as a fraction of its width, so the finger comes down on the handle
  // itself and not at some other spot on the bar.
  const float from = now->get<float>();
  BotPoint p = rect->At(from, 0.5f);
  const float x1 = rect->x + rect->width * value;
  finger_.Down(p);
  // About 12 pixels a move: 240 pixels make 20 moves, and a drag shorter than 12 still gets one.
  const int steps = std::max(1, static_cast<int>(std::abs(x1 - p.x) / 12.0f));
  for (int i = 1; i <= steps; ++i) finger_.Move({p.x + (x1 - p.x) * i / steps, p.y});
  finger_.Up({x1, p.y});
  Wait(24);  // the camera settles and the card slides in
}

std::string StopSearchPlayer::Look() {
  std::ostringstream s;
  s << "scene " << finger_.Scene() << ", level content " << levelIndex_ << ", t="
    << std::lround(finger_.gameTime()) << " s, panels:";
  for (const char* p : {shared_hud_paths::kLoading, kMenu, kTapToPlay, kSliderBar, kSearchButton, kArrest,
                        kFailPanel, kSearchPanel, kBombPanel, kShootPanel, kOffer, kStage,
                        shared_hud_paths::kLevelComplete})
    if (finger_.Active(p)) s << ' ' << std::string(p).substr(std::string(p).rfind('/') + 1);
  s << ", checked photo " << photoChecked_ << " id " << idChecked_ << " trunk " << trunkTouched_;
  return s.str();
}

std::string StopSearchPlayer::PlayLevel(int shownLevel) {
  hands_.SetLevel(shownLevel);
  ResetLevel();
  rewardTaken_ = failedHere_ = false;
  const double start = finger_.gameTime();
  const long long startFrame = finger_.frame();
  const long long maxFrames = static_cast<long long>(options_.levelTimeoutSeconds * 60.0 * 4.0);
  std::size_t mark = 0;
  while (true) {
    if (finger_.quit()) throw BotStuck("the game quit during level " + std::to_string(shownLevel));
    if (finger_.gameTime() - start > options_.levelTimeoutSeconds || finger_.frame() - startFrame > maxFrames)
      throw BotStuck("level " + std::to_string(shownLevel) + " did not finish within " +
                     std::to_string(static_cast<int>(options_.levelTimeoutSeconds)) + " s; last saw: " + Look());
    if (rewardTaken_) {
      if (hands_.NextLevelStarted(mark)) return "complete";
      if (!hands_.WatchAdOnScreen()) Wait(10);
      continue;
    }
    if (!TakeTurn()) continue;
    mark = hands_.Mark();
    rewardTaken_ = true;
  }
}

// One look and one action; true once the level's reward has been taken.
bool StopSearchPlayer::TakeTurn() {
  if (hands_.WatchAdOnScreen()) return false;
  if (finger_.Scene() != kScene) {
    Wait(10);
    return false;
  }
  if (finger_.Active(shared_hud_paths::kLevelComplete)) return hands_.TakeLevelReward();
  if (finger_.Active(kOffer)) {
    AnswerOffer();
    return false;
  }
  if (OnUnlockPanel()) return false;
  if (finger_.Active(kFailPanel)) {
    ++fails_;
    failedHere_ = true;
    hands_.Say("the level failed; trying it again");
    // Marked before the tap, so a level start that comes right after it is not missed.
    const std::size_t mark = hands_.Mark();
    if (!hands_.TapWhenReady(kRetry)) throw BotStuck("the retry button took no tap; " + Look());
    for (int i = 0; i < 900 && !hands_.NextLevelStarted(mark); ++i) Wait(2);
    ResetLevel();
    return false;
  }
  if (finger_.Active(shared_hud_paths::kLoading)) {
    Wait(10);
    return false;
  }
  if (levelIndex_ < 0) {
    for (int i = 0; i < kMaxLevels; ++i)
      if (finger_.Active(std::string(kLevels) + std::to_string(i))) levelIndex_ = i;
    if (levelIndex_ < 0) {
      Wait(10);
      return false;
    }
  }
  if (finger_.Active(kStage)) {
    BrowseOutfits();
    return false;
  }
  if (finger_.Active(kTapToPlay) && finger_.Interactable(kTapToPlay)) {
    // The stage is visited once per run, and the flag is set before the tap, so a tap that fails
    // isn't tried again.
    if (!stageVisited_ && finger_.Active(kOutfitButton)) {
      stageVisited_ = true;
      hands_.Say("looking through the officer's outfits");
      hands_.TapWhenReady(kOutfitButton);
      return false;
    }
    hands_.Say("tap to play");
    hands_.TapWhenReady(kTapToPlay);
    return false;
  }
  if (finger_.Active(kShootPanel)) {
    Aim();
    return false;
  }
  if (finger_.Active(kSearchPanel)) {
    Search();
    return false;
  }
  if (finger_.Active(kBombStripPanel)) {
    Defuse();
    return false;
  }
  if (finger_.Active(kSearchButton)) {
    hands_.Say("the licence names another car: searching the driver");
    hands_.TapWhenReady(kSearchButton);
    return false;
  }
  if (finger_.Active(kArrest) && finger_.Active(kRelease)) {
    Decide();
    return false;
  }
  // Has to come before the slider branch, or Inspect would go on to the plate with the items
  // untouched.
  if (trunkTouched_ && !itemsTouched_) {
    // Looking into the open trunk: every loose item gets a touch.
    itemsTouched_ = true;
    for (int i = 0; finger_.Exists(Level(kTrunkItem) + std::to_string(i)); ++i) {
      TapScene(Level(kTrunkItem) + std::to_string(i));
      Wait(6);
    }
    Wait(60);
    return false;
  }
  if (finger_.Active(kSliderBar)) {
    Inspect();
    return false;
  }
  Wait(10);
  return false;
}

// The walk round the car: the photo from the driver view, the trunk from the trunk side, the
// plate number against the licence from behind.
void StopSearchPlayer::Inspect() {
  // Each call makes one attempt at the first check still open, in the order photo, trunk, licence
  // ID, so a failed tap is simply tried again next turn. The count runs until ResetLevel, and the
  // 41st call gives up.
  if (++inspectTries_ > 40) throw BotStuck("the inspection got nowhere; " + Look());
  if (!photoChecked_) {
    SlideTo(0.5f);
    // An empty string from Tap is taken as success; anything else leaves the check open.
    if (finger_.Tap(kPhoto).empty()) {
      photoChecked_ = true;
      Wait(4);
      wrongPhoto_ = finger_.Active(kPhotoWrong);
      hands_.Say(std::string("photo ") + (wrongPhoto_ ? "does not match the driver" : "matches"));
    }
    return;
  }
  if (!trunkTouched_) {
    SlideTo(1.0f);
    Wait(6);
    const std::string lid = finger_.Exists(Level(kLid)) ? Level(kLid) : Level(kVanDoor);
    if (TapScene(lid)) {
      trunkTouched_ = true;
      hands_.Say("opening the trunk");
      Wait(100);  // the lid opens and the camera looks in
    }
    return;
  }
  if (!idChecked_) {
    SlideTo(0.1f);
    if (finger_.Tap(kId).empty()) {
      idChecked_ = true;
      Wait(4);
      wrongId_ = finger_.Active(kIdWrong);
      hands_.Say(std::string("licence ID ") + (wrongId_ ? "names another car" : "matches the plate"));
    }
    return;
  }
  Wait(20);
}

void StopSearchPlayer::Decide() {
  bool arrest;
  std::string why;
  // Tested first because the evidence doesn't matter when release can't be pressed.
  if (!finger_.Interactable(kRelease)) {
    arrest = true;
    why = "only the arrest is open";
  } else if (weaponFound_) {
    arrest = true;
    why = "a weapon turned up";
  } else if (wrongId_) {
    // Let go only if the driver was not searched, the level has not failed and the one allowance
    // is unused. If that release fails the level, failedHere_ and doubtUsed_ both lead to arrest
    // on the retry.
    if (!doubtUsed_ && !failedHere_ && !searched_) {
      doubtUsed_ = true;
      arrest = false;
      why = "a wrong plate and nothing found: letting it go this once";
    } else {
      arrest = true;
      why = "the licence names another car";
    }
  } else {
    arrest = false;
    why = wrongPhoto_ ? "an old photo, but the plate is right" : "everything checks out";
  }
  hands_.Say((arrest ? "arrest: " : "release: ") + why);
  if (hands_.TapWhenReady(arrest ? kArrest : kRelease)) ++(arrest ? arrests_ : releases_);
  Wait(10);
}

// The scanner is swept across the driver in rows; where the meter starts to fill, the finger stops
// until the find shows.
void StopSearchPlayer::Search() {
  ++searches_;
  searched_ = true;
  hands_.Say("sweeping the scanner over the driver");
  const std::string scanner = Level(kScanner);
  const BotPoint centre{360, 640};
  BotPoint f = centre;
  finger_.Down(f);
  float dirX = 1, dirY = 1;
  int still = 0;
  // Both marks must have turned to their icons, so a single find doesn't end the sweep.
  auto found = [&] {
    return finger_.Sprite(kGunMark) == "GunIcon" && finger_.Sprite(kKnifeMark) == "KnifeIcon";
  };
  for (int step = 0; step < 6000 && finger_.Active(kSearchPanel) && !found(); ++step) {
    if (finger_.Fill(kSearchMeter) > 0.0) {
      // Holds the finger still until the meter drops back to zero, for at most 200 moves, so the
      // sweep doesn't drag the scanner away while the meter is filling.
      for (int i = 0; i < 200 && finger_.Fill(kSearchMeter) > 0.0; ++i) finger_.Move(f);
      weaponFound_ = true;
      Wait(40);  // the find flies up and its mark turns
      continue;
    }
    auto before = ScreenPoint(scanner);
    f.x += dirX * 6.0f;
    finger_.Move(f);
    auto after = ScreenPoint(scanner);
    // The side of the body is felt, not known: a 6 pixel finger move that shifts the scanner by
    // under half a pixel counts as blocked, and three of those in a row end the row.
    if (before && after && std::abs(after->x - before->x) < 0.5f) ++still;
    else still = 0;
    if (still >= 3) {  // at the side of the body: one row down (or up), then back the other way
      still = 0;
      dirX = -dirX;
      auto y0 = ScreenPoint(scanner);
      f.y += dirY * 25.0f;
      finger_.Move(f);
      auto y1 = ScreenPoint(scanner);
      // A row step that doesn't move the scanner means the top or bottom is reached, so later rows
      // go the other way.
      if (y0 && y1 && std::abs(y1->y - y0->y) < 0.5f) dirY = -dirY;
    }
    if (f.x < 40 || f.x > 680 || f.y < 200 || f.y > 1100) {  // the finger reaches the edge: lift, start again
      finger_.Up(f);
      f = centre;
      finger_.Down(f);
    }
  }
  finger_.Up(f);
  Wait(10);
}

// All three colours are read before the first cut; if one can't be read, nothing is tapped and a
// later turn starts over.
void StopSearchPlayer::Defuse() {
  std::string order[3];
  for (int k = 0; k < 3; ++k) {
    auto c = finger_.Field(std::string(kBombStrip) + std::to_string(k), "color");
    if (!c) {
      Wait(10);
      return;
    }
    order[k] = ColourName(*c);
  }
  hands_.Say("cutting the wires: " + order[0] + ", " + order[1] + ", " + order[2]);
  for (const std::string& colour : order) {
    TapScene(Level(kWire) + colour);
    Wait(20);
  }
  weaponFound_ = true;
  ++defused_;
  Wait(60);
}

// The crosshair is dragged sideways until it covers the gunman, then held there.
void StopSearchPlayer::Aim() {
  const std::string aim = Level(kCrosshair), gunman = Level(kGunman);
  if (!finger_.Active(aim)) {
    Wait(10);
    return;
  }
  // Counts one shoot-out per attempt, however many turns Aim needs; ResetLevel clears aimed_.
  if (!aimed_) ++shootouts_;
  aimed_ = true;
  hands_.Say("taking aim at the gunman");
  BotPoint f{360, 700};
  finger_.Down(f);
  float dir = 1;
  for (int step = 0; step < 1200 && finger_.Active(aim) && finger_.Fill(kAimMeter) < 1.0; ++step) {
    auto a = ScreenPoint(aim), g = ScreenPoint(gunman);
    if (!a || !g) break;
    const float dx = g->x - a->x;
    if (std::abs(dx) < 6.0f || finger_.Fill(kAimMeter) > 0.0) {
      finger_.Move(f);  // on target: hold still
      continue;
    }
    f.x += dir * 4.0f;
    finger_.Move(f);
    // The gunman's earlier position is used for both distances: if the gap grows from 50 to 54
    // pixels, the drag is going the wrong way and turns round.
    if (auto a2 = ScreenPoint(aim); a2 && std::abs(g->x - a2->x) > std::abs(dx)) dir = -dir;
    if (f.x < 40 || f.x > 680) {
      finger_.Up(f);
      f = {360, 700};
      finger_.Down(f);
    }
  }
  finger_.Up(f);
  Wait(30);
}

void StopSearchPlayer::AnswerOffer() {
  ++offersSeen_;
  // The first, third and other odd offers are claimed, the even ones declined. An odd offer whose
  // button or ad doesn't work out falls through to no thanks.
  if (offersSeen_ % 2 == 1 && hands_.TapWhenReady(kOfferClaim)) {
    hands_.Say("a new uniform: watching the ad for it");
    if (hands_.WatchRewardedAd()) {
      ++outfitsClaimed_;
      Wait(150);  // fireworks, then the level-complete panel
      return;
    }
  }
  hands_.Say("a new uniform: no thanks");
  if (hands_.TapWhenReady(kOfferNoThanks)) ++offersDeclined_;
  Wait(10);
}

// The selection stage once per run: two steps along the rail, the outfit there worn or unlocked,
// then back to the car.
void StopSearchPlayer::BrowseOutfits() {
  for (int step = 0; step < 2 && finger_.Active(kStageNext); ++step) {
    hands_.TapWhenReady(kStageNext);
    Wait(150);  // the walk along the stage
  }
  if (finger_.Active(kStageSelect)) {
    hands_.TapWhenReady(kStageSelect);
  } else if (finger_.Active(kStageClaim) && hands_.TapWhenReady(kStageClaim)) {
    if (hands_.WatchRewardedAd()) ++outfitsClaimed_;
  }
  Wait(30);
  // The stage has to close: while it is active, TakeTurn keeps coming back here before it reaches
  // tap to play.
  hands_.TapWhenReady(kStageClose);
  Wait(10);
}

// Answers at most one panel per turn. True means a panel was showing, not that the tap was taken,
// so one that stays is tried again next turn.
bool StopSearchPlayer::OnUnlockPanel() {
  for (int i = 0; i < kMaxLevels; ++i) {
    const std::string panel = std::string(kNewUnlock) + std::to_string(i);
    if (finger_.Active(panel)) {
      hands_.Say("something new on the beat");
      hands_.TapWhenReady(panel + "/NextButton");
      return true;
    }
  }
  return false;
}
