#include "bot/Bot.h"

#include <iostream>
#include <sstream>

#include "bot/BotFinger.h"
#include "bot/BotTally.h"
#include "bot/PatrolPlayer.h"
#include "engine_api/SceneManager.h"
#include "engine_api/World.h"

namespace {

constexpr int kStartScene = 0;
constexpr int kPatrolScene = 1;

const char* ModeOfScene(int index) {
  switch (index) {
    case 1: return "MainGame";
    case 2: return "StoryMode";
    case 3: return "KerbwatchSS";
    case 4: return "SpeedScanMode";
  }
  return "none";
}

// Waits through the start scene and scene loads until a level's scene is up.
int WaitForLevelScene(BotFinger& finger, double timeoutSeconds) {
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
    finger.Frames(10);
  }
}

bool LoggedSince(BotFinger& finger, std::size_t mark, const std::string& text) {
  for (const auto& line : finger.LogSince(mark))
    if (line.value("text", "").find(text) != std::string::npos) return true;
  return false;
}

}  // namespace

int RunBot(kw::World& world, const BotOptions& options) {
  std::ostream& out = options.out ? *options.out : std::cout;
  std::ostream& err = options.err ? *options.err : std::cerr;
  world.MakeCurrent();
  if (kw::SceneManager::GetActiveSceneBuildIndex() < 0) world.LoadFirstScene(kStartScene);

  BotFinger finger(world);
  BotTally tally;
  PatrolPlayer player(finger, options, tally, out);
  int completed = 0;
  int skipped = 0;
  int status = 0;
  bool stuck = false;
  std::string skipNotes;
  try {
    for (;;) {
      if (options.levels > 0 && completed + skipped >= options.levels) break;
      const int scene = WaitForLevelScene(finger, options.levelTimeoutSeconds);
      const int shown = finger.PrefInt("fakeLevelPref").value_or(0) + 1;
      if (scene != kPatrolScene) {
        out << "level " << shown << " mode " << ModeOfScene(scene) << " outcome unplayed cash "
            << finger.PrefInt("cashPref").value_or(0) << '\n';
        err << "bot: level " << shown << " is a " << ModeOfScene(scene)
            << " level; the bot plays highway patrol levels only\n";
        stuck = true;
        break;
      }
      const std::size_t mark = finger.LogMark();
      const std::string outcome = player.PlayLevel(shown);
      if (outcome == "complete") {
        ++completed;
      } else {
        ++skipped;
        skipNotes += "bot: level " + std::to_string(shown) + " was skipped: " + player.skipReason() + "\n";
      }
      out << "level " << shown << " mode " << ModeOfScene(scene) << " outcome " << outcome << " cash "
          << finger.PrefInt("cashPref").value_or(0) << '\n';
      out.flush();
      // Without a level count the bot plays one pass of the catalogue: until it wraps.
      if (options.levels <= 0 && LoggedSince(finger, mark, "Level set to 0 after level complete")) break;
    }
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
  out << "summary levels " << completed + skipped << " complete " << completed << " skipped " << skipped
      << " cash " << finger.PrefInt("cashPref").value_or(0) << " index "
      << finger.PrefInt("currentLevelPref").value_or(0) << " shown "
      << finger.PrefInt("fakeLevelPref").value_or(0) + 1 << ' ' << tally.Summary()
      << (status == 0 ? " result ok" : skipped > 0 && !stuck ? " result skipped" : " result stuck") << '\n';
  out.flush();
  return status;
}
