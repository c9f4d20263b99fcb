#pragma once
// One bot player per mode, and the table the bot picks them from by the scene that is up.
//
// The bot plays whatever the catalogue holds: for each level it waits for a level's scene, looks
// the scene's build index up in the table of bot/ModePlayers.cpp and hands the level to that
// mode's player. A scene with no player in the table is reported ("outcome unplayed") and
// skipped with the shared skip-level button and its rewarded ad (tapping the row's start button
// first when the mode keeps the skip button in play), so a run never hangs on a mode the bot
// cannot play yet.
//
// Writing a mode player:
//   - Derive from ModePlayer; take a BotSeat in the constructor and keep what you need of it.
//   - PlayLevel(shown): play the level on screen as a player would, from its start screen until
//     its reward is taken (or the level is skipped) and the next level's scene is coming up.
//     Return "complete" or "skipped" (then say why in skipReason()). Throw BotStuck when the
//     level cannot go on (say what was on screen); the run stops there with status 1. A level
//     that runs longer than options.levelTimeoutSeconds of game time is stuck.
//   - Touch the game only through BotFinger: taps on UI objects by path, finger down/move/up at
//     screen points, frames and seconds of waiting, and reading what shows (Active, Text, Fill,
//     Sprite, Interactable, ScreenRect, Field), plus the store and the log for reports. Never
//     call game classes: the bot plays what a player could reach.
//   - The shared HUD is the same in every mode: use SharedHudHands (seat.hands) for it:
//     WatchAdOnScreen (an ad that came up by itself), TapWhenReady, WatchRewardedAd,
//     TakeLevelReward (the rating card, then the plain or multiplied reward), SkipLevel (the
//     skip button and its ad), NextLevelStarted (the next level's start screen has run), Say
//     (a --verbose line). The shared paths are in bot/SharedHudPaths.h; keep a mode's own
//     paths in one header of its own, as bot/PatrolHudPaths.h does.
//   - Counts(): what the player did over the run, as " name value" pairs; printed at the end
//     of the summary line. The ads watched are counted by SharedHudHands in BotTally.
// Registering it: add one row to the table in bot/ModePlayers.cpp, with the scene's build index,
// the mode's name and MakePlayer<YourPlayer>; nothing else in the bot changes.
#include <functional>
#include <iosfwd>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "bot/Bot.h"
#include "bot/BotFinger.h"
#include "bot/BotTally.h"
#include "bot/SharedHudHands.h"

// The bot could not get on: the level did not finish in time, or the game refused a step.
class BotStuck : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The bot stopped at the no-internet panel: the game stands still behind it until the network is
// back, and Retry did not bring it back.
class BotOffline : public BotStuck {
 public:
  using BotStuck::BotStuck;
};

// What a player is given: the finger, the run's options, the shared counts, where its lines go
// and the hands for the shared HUD. All of it outlives the player.
struct BotSeat {
  BotFinger& finger;
  const BotOptions& options;
  BotTally& tally;
  std::ostream& out;
  SharedHudHands& hands;
};

class ModePlayer {
 public:
  virtual ~ModePlayer() = default;
  // "complete" or "skipped"; throws BotStuck.
  virtual std::string PlayLevel(int shownLevel) = 0;
  // Why the last skipped level was skipped.
  virtual const std::string& skipReason() const = 0;
  // The player's own counts for the summary line (" name value ..."), or "".
  virtual std::string Counts() const { return ""; }
};

struct ModePlayerRow {
  int scene;         // build index of the mode's scene (the mode's ModeType value)
  const char* mode;  // the mode's name, as the level lines print it
  std::function<std::unique_ptr<ModePlayer>(BotSeat&)> make;  // empty: no player yet
  // For a mode with no player whose skip button shows only in play: the button a player taps on
  // the mode's start screen to begin play. Null when the skip button shows from the start.
  const char* startButton = nullptr;
};

template <class Player>
std::unique_ptr<ModePlayer> MakePlayer(BotSeat& seat) {
  return std::make_unique<Player>(seat);
}

// The table, one row per mode scene.
const std::vector<ModePlayerRow>& ModePlayers();
// The row of a scene in `table`, or null when the scene plays no mode.
const ModePlayerRow* ModePlayerFor(int scene, const std::vector<ModePlayerRow>& table = ModePlayers());
