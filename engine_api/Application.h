#pragma once
// The application around the game: quit, pause/resume (the app going to the background and
// back), target frame rate, screen size and settings that the game sets.
//
// Screen has its own header (engine_api/Screen.h), included here.
#include <string>

#include "engine_api/Screen.h"

namespace kw {

class Application {
 public:
  static void Quit();
  static bool quitRequested();
  // Why the game cannot go on, when a scene could not be built (its content failed its checks):
  // the game has then quit, and the app exits non-zero with this message. Empty otherwise.
  static const std::string& fatalError();
  static void SetTargetFrameRate(int fps);
  static int targetFrameRate();
  static void SetSleepTimeoutNever();
  static bool sleepTimeoutNever();
  // Whether the window waits for the display's refresh before showing a frame (the settings
  // panel's switch; on unless the player turned it off). Kept in the player's prefs under
  // "vsync", so it holds across launches; the window applies a change at once. Headless it is
  // only stored.
  static bool vSync();
  static void SetVSync(bool on);
  // Sent by the frontend (focus lost/regained) or automation; reaches every active component.
  static void SendPause(bool paused);
  static bool isPaused();
};

}  // namespace kw
