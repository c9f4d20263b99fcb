#include "bot/Bot.h"

#include <iostream>
#include <map>
#include <memory>
#include <sstream>

#include "bot/BotFinger.h"
#include "bot/BotTally.h"
#include "bot/ModePlayer.h"
#include "bot/SharedHudHands.h"
#include "bot/SharedHudPaths.h"
#include "engine_api/SceneManager.h"
#include "engine_api/World.h"

namespace {

constexpr int kStartScene = 0;

// Waits through the start scene and scene loads until a level's scene is up.
int WaitForLevelScene(BotFinger& finger, SharedHudHands& hands, double timeoutSeconds) {
  const double start = finger.gameTime();
  const long long startFrame = finger.frame();
  for (;;) {
    const int scene = finger.Scene();
    if (scene > kStartScene) return scene;
    if (finger.quit()) throw BotStuck("the game quit before a level came up");
    if (finger.gameTime() - start > timeoutSeconds || finger.frame() - startFrame > timeoutSeconds * 240)
      throw BotStuck("no level scene came up within " + std::to_string(static_cast<int>(timeoutSeconds)) +
                     " s (active scene " + std::to_string(scene) + ")");
    // A full-screen ad may come up over the start (the app-open ad); watch it out.
    const auto ad = finger.Ad();
    if (ad.value("onScreen", false) && ad["ad"].value("rewardEarned", false)) finger.CloseAd();
    if (hands.WaitOutNoInternet()) continue;
    finger.Frames(10);
  }
}

bool LoggedSince(BotFinger& finger, std::size_t mark, const std::string& text) {
  for (const auto& line : finger.LogSince(mark))
    if (line.value("text", "").find(text) != std::string::npos) return true;
  return false;
}

// A level of a mode the bot has no player for: skipped with the shared skip button and its ad, as
// a player who cannot get on would, until the next level's start screen has run.
void SkipUnplayed(BotFinger& finger, SharedHudHands& hands, const BotOptions& options, int shown,
                  const ModePlayerRow* row) {
  const char* mode = row ? row->mode : "none";
  const double start = finger.gameTime();
  const long long startFrame = finger.frame();
  const std::size_t mark = hands.Mark();
  const long long maxFrames = static_cast<long long>(options.levelTimeoutSeconds * 60.0 * 4.0);
  bool skipped = false;
  while (!hands.NextLevelStarted(mark)) {
    if (finger.quit()) throw BotStuck("the game quit during level " + std::to_string(shown));
    if (finger.gameTime() - start > options.levelTimeoutSeconds || finger.frame() - startFrame > maxFrames)
      throw BotStuck("level " + std::to_string(shown) + " (" + mode + ") could not be skipped within " +
                     std::to_string(static_cast<int>(options.levelTimeoutSeconds)) +
                     " s of game time: " + (skipped ? "the next level did not start" : "the skip button or its ad never worked"));
    if (hands.WatchAdOnScreen()) continue;
    if (!skipped && hands.SkipLevel(shared_hud_paths::kSkipLevelAnywhere)) {
      skipped = true;
      hands.Say("skipped the level: the bot has no player for " + std::string(mode));
      continue;
    }
    // The skip button may show only in play: start play as a player would, then skip.
    if (!skipped && row && row->startButton && finger.Tap(row->startButton).empty())
      hands.Say(std::string("started play to reach the skip button"));
    finger.Frames(10);
  }
}

}  // namespace

int RunBot(kw::World& world, const BotOptions& options) {
  std::ostream& out = options.out ? *options.out : std::cout;
  std::ostream& err = options.err ? *options.err : std::cerr;
  world.MakeCurrent();
  if (kw::SceneManager::GetActiveSceneBuildIndex() < 0) world.LoadFirstScene(kStartScene);

  BotFinger finger(world);
  finger.SetHands(options.hands);
  BotTally tally;
  SharedHudHands hands(finger, options, tally, out);
  BotSeat seat{finger, options, tally, out, hands};
  // Made when the first level of their mode comes up, and kept, so a player's own rotation of
  // choices runs on across the levels of its mode.
  std::map<int, std::unique_ptr<ModePlayer>> players;
  int completed = 0;
  int skipped = 0;
  int unplayed = 0;
  int status = 0;
  bool stuck = false;
  bool offline = false;  // stopped at the no-internet panel
  std::string skipNotes;
  try {
    for (;;) {
      if (options.levels > 0 && completed + skipped + unplayed >= options.levels) break;
      const int scene = WaitForLevelScene(finger, hands, options.levelTimeoutSeconds);
      const int shown = finger.PrefInt("fakeLevelPref").value_or(0) + 1;
      const ModePlayerRow* row = ModePlayerFor(scene, options.players ? *options.players : ModePlayers());
      const char* mode = row ? row->mode : "none";
      const std::size_t mark = finger.LogMark();
      std::string outcome;
      if (!row || !row->make) {
        hands.SetLevel(shown);
        SkipUnplayed(finger, hands, options, shown, row);
        ++unplayed;
        outcome = "unplayed";
        err << "bot: level " << shown << " is a " << mode
            << " level; the bot has no player for that mode yet and skipped it\n";
      } else {
        std::unique_ptr<ModePlayer>& player = players[scene];
        if (!player) player = row->make(seat);
        outcome = player->PlayLevel(shown);
        if (outcome == "complete") {
          ++completed;
        } else {
          ++skipped;
          skipNotes += "bot: level " + std::to_string(shown) + " was skipped: " + player->skipReason() + "\n";
        }
      }
      out << "level " << shown << " mode " << mode << " outcome " << outcome << " cash "
          << finger.PrefInt("cashPref").value_or(0) << '\n';
      out.flush();
      // Without a level count the bot plays one pass of the catalogue: until it wraps.
      if (options.levels <= 0 && LoggedSince(finger, mark, "Level set to 0 after level complete")) break;
    }
  } catch (const BotOffline& e) {
    err << "bot: " << e.what() << '\n';
    stuck = offline = true;
  } catch (const BotStuck& e) {
    err << "bot: stuck: " << e.what() << '\n';
    stuck = true;
  } catch (const BotCommandError& e) {
    err << "bot: the game refused a step: " << e.what() << '\n';
    stuck = true;
  }
  if (stuck) status = 1;
  if (skipped > 0) {
    err << skipNotes;
    status = 1;
  }
  std::string counts;
  for (const auto& [scene, player] : players) counts += player->Counts();
  out << "summary levels " << completed + skipped + unplayed << " complete " << completed << " skipped "
      << skipped;
  if (unplayed > 0) out << " unplayed " << unplayed;
  out << " cash " << finger.PrefInt("cashPref").value_or(0) << " index "
      << finger.PrefInt("currentLevelPref").value_or(0) << " shown "
      << finger.PrefInt("fakeLevelPref").value_or(0) + 1 << ' ' << tally.Summary() << counts
      << (status == 0                ? " result ok"
          : offline                  ? " result offline"
          : skipped > 0 && !stuck    ? " result skipped"
                                     : " result stuck")
      << '\n';
  out.flush();
  return status;
}
