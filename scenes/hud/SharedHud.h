#pragma once
// The HUD parts every gameplay scene shares, placed by one call: the canvas "HUD" with the HUD
// controller and the reward request front, the sound manager with its two sources, the cash and
// day texts, the settings panel with the two volume sliders, the level-complete panel with its
// multiplier needle and take buttons, the cash-gain animation, the mood texts, the loading panel,
// the start and end fades and the screen fade. A mode's builder adds its own panels under the
// returned root and fills the controller's remaining fields.
#include <functional>

#include "engine_api/GameObject.h"
#include "engine_api/Object.h"
#include "engine_api/World.h"
#include "scenes/hud/HudContent.h"

class UIController;
class SoundManager;

struct SharedHud {
  kw::GameObject* root = nullptr;  // "HUD"
  UIController* ui = nullptr;
  SoundManager* sound = nullptr;
};

SharedHud BuildSharedHud(kw::World& world, const HudContent& content);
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
std::function<void()> RequestReward(int code);
