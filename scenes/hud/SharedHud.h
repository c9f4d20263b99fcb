#pragma once
// The HUD parts every gameplay scene shares, placed by one call: the canvas "HUD" with the HUD
// controller and the reward request front, the sound manager with its two sources, the cash and
// day texts, the skip-level button (rewarded, code 4) and the settings button, the settings panel
// with the two volume sliders, the level-complete panel with its multiplier needle and take
// buttons, its interstitial, the rating prompt and the "loading ad" card on it, the scene's
// banner, the cash-gain animation, the mood texts (each hides itself 1500 ms after it shows), the
// loading panel, the start and end fades and the screen fade. The no-internet panel is not here:
// it lives with the connectivity gate of the start scene and covers every scene.
//
// A mode scene builds, in this order: BuildSharedHud, then its own panels under the returned
// root (filling the controller's remaining fields), then RaiseSharedOverlays. The skip and
// settings buttons sit at "HUD/SkipLevelButton" and "HUD/SettingsButton", shown; a mode that wants
// them only during play moves them into its in-play panel (the patrol does). The level start is
// the mode controller's, through LevelStart (frame/LevelStart.h).
#include <functional>
#include <string>

#include "engine_api/GameObject.h"
#include "engine_api/Object.h"
#include "engine_api/World.h"
#include "scenes/hud/HudContent.h"
#include "services/RewardCode.h"

class UIController;
class SoundManager;

struct SharedHud {
  kw::GameObject* root = nullptr;  // "HUD"
  UIController* ui = nullptr;
  SoundManager* sound = nullptr;
  kw::GameObject* skipButton = nullptr;      // "SkipLevelButton"
  kw::GameObject* settingsButton = nullptr;  // "SettingsButton"
};

// What differs between modes on the shared HUD; the defaults are the patrol's.
struct SharedHudOptions {
  std::string completeTitle = "SHIFT COMPLETE!";  // the level-complete panel's headline
};

SharedHud BuildSharedHud(kw::World& world, const HudContent& content,
                         const SharedHudOptions& options = {});
// Puts the overlays back on top once a mode has added its panels: mood lines, the level end,
// the cash gain, the settings, the cut flashes, the fades and, topmost, the loading panel.
void RaiseSharedOverlays(const SharedHud& hud);

// A scene binding that calls a method of a component while it is live.
template <class T>
std::function<void()> Call(T* target, void (T::*method)()) {
  return [ref = kw::Ref<T>(target), method] {
    if (T* t = ref.Get()) (t->*method)();
  };
}
template <class T, class A>
std::function<void()> Call(T* target, void (T::*method)(A), A arg) {
  return [ref = kw::Ref<T>(target), method, arg] {
    if (T* t = ref.Get()) (t->*method)(arg);
  };
}
// Asks for the rewarded ad of a reward code.
std::function<void()> RequestReward(RewardCode code);
