#pragma once
// How every mode starts a level, the same way in each: the mode controller reads which level
// content the current catalogue entry names, builds it, runs the start screen and reports the
// start. Use it from the mode controller's Start:
//
//   LevelStart::Open(*this, "Patrol", static_cast<int>(levels.size()), [&](int levelNo) {
//     ... build or switch on level content levelNo ...
//     return true;                        // false: could not (say why); nothing starts
//   });
//
// A mode whose start screen differs (the story's shorter fade) passes its own in place of
// StartScreen; it still clears the launch flag with ClearLaunchFlag. The pieces (CurrentLevelNo,
// StartScreen, Report) serve a mode that opens in steps (stop-and-search's screen waits for a tap).
#include <functional>
#include <optional>
#include <string>

#include "engine_api/Coroutine.h"
#include "engine_api/GameObject.h"
#include "engine_api/Object.h"

namespace kw {
class Component;
}

class LevelStart {
 public:
  // The whole opening: the level number (CurrentLevelNo), `build(levelNo)` making or switching on
  // that level's content, the start screen run on `owner` (StartScreen, or the mode's `screen`),
  // then Report. False, with nothing run or reported, when there is no such level or `build`
  // returns false (having logged why).
  static bool Open(kw::Component& owner, const std::string& mode, int contentCount,
                   const std::function<bool(int levelNo)>& build,
                   const std::function<kw::Task()>& screen = {},
                   const std::string& content = "level content");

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
  // The start fade of a level after the first since launch: logs "came here 2" and switches on
  // the HUD's fade. The fade, or empty without a HUD.
  static kw::Ref<kw::GameObject> ShowStartFade();
  static void ClearLaunchFlag();
  // Reports the level start with the shown level number ("Start_Level_" + n to the event
  // service, the progression Start and the game-data record) and shows the banner.
  static void Report();

  static constexpr int kLoadingMilliseconds = 3000;
};
