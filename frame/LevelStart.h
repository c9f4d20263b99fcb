#pragma once
// How every mode starts a level, the same way in each: the mode controller reads which level
// content the current catalogue entry names, builds it, runs the start screen and reports the
// start. Use it from the mode controller's Start:
//
//   auto levelNo = LevelStart::CurrentLevelNo("Story", static_cast<int>(levels.size()));
//   if (!levelNo) return;                 // logged; the scene shows only the HUD
//   ... build or switch on level content *levelNo ...
//   StartAsync(LevelStart::StartScreen());
//   LevelStart::Report();
//
// A mode whose start screen differs (the story's shorter fade) runs its own in place of
// StartScreen but still clears the launch flag with ClearLaunchFlag and calls Report.
#include <optional>
#include <string>

#include "engine_api/Coroutine.h"

class LevelStart {
 public:
  // The LevelNo of the current catalogue entry, checked against the mode's `contentCount` level
  // contents. Without a level controller (a scene opened on its own) the mode's first level. On a
  // mismatch, an error line naming `mode` ("Story level start: mission 7 is not in the list of 3
  // missions", `content` naming one level content) and nullopt: the level does not start.
  static std::optional<int> CurrentLevelNo(const std::string& mode, int contentCount,
                                           const std::string& content = "level content");

  // True on the first level after launch (the loading screen shows instead of the start fade).
  static bool FirstAfterLaunch();
  // The start screen: on the first level after launch logs "came here 1", shows the HUD's
  // loading panel with its loading animation for 3000 ms and hides it; otherwise logs
  // "came here 2" and shows the start fade. Then clears the launch flag.
  static kw::Task StartScreen();
  static void ClearLaunchFlag();
  // Reports the level start with the shown level number ("Start_Level_" + n to the event
  // service, the progression Start and the game-data record) and shows the banner.
  static void Report();

  static constexpr int kLoadingMilliseconds = 3000;
};
