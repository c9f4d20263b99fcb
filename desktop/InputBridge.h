#pragma once
// Turns SDL's mouse, keyboard, gamepad and window events into the input a phone player gives:
// the left mouse button is the finger (down, drag, up) fed to the engine's input layer, from
// where the UI event system and the on-screen controls take it. Desktop conveniences ride on the
// same input:
// - keys: arrows or WASD move the joystick while one is on screen (a thumb held on it, moved
//   to the push, as a phone player's, so the game sees a held finger); Space holds a finger
//   still on the touch area (the radar lock), and while it is held the arrows and WASD drag it
//   (the touch pad's axes); Esc is the back key (the button a scene marked with
//   `kw::BackKeyTarget`); Tab / Shift+Tab and, with no joystick on screen, the arrows move the
//   focus ring (desktop/FocusRing.h); Enter presses what it is on.
// - gamepad: the left stick is the joystick, or the touch pad while A holds the finger; A is the
//   touch (held for the radar) or, while the focus ring shows, presses what it is on; B is the
//   back key and Start opens the settings (or closes the open panel) the same way; the D-pad
//   moves the focus ring. Pads can be plugged in and out at any time.
// - while the ad covers the game, Esc, Enter and Space, or A, B and Start, press its close button.
// Focus lost and regained reach the game as the application's pause and resume. Nothing here
// touches game state any other way.
#include <SDL2/SDL.h>

#include <optional>
#include <string>

#include "desktop/FocusRing.h"
#include "desktop/Gamepads.h"
#include "engine_api/Input.h"
#include "engine_api/Math.h"
#include "engine_api/UI.h"

namespace kw {
class World;
}

namespace kw::desktop {

// What the frontend itself must do after an event.
struct FrontendActions {
  bool quit = false;
  bool toggleFullscreen = false;
  bool screenshot = false;
  bool toggleOverlay = false;
  // While the ad covers the game: a key or pad button pressed its close button (desktop/AdOverlay.h).
  bool closeAd = false;
};

// The engine key for an SDL key, KeyCode::None for keys the game does not know.
KeyCode KeyFromSdl(SDL_Keycode key);

class InputBridge {
 public:
  // Screen pixels per window point (HiDPI drawables are larger than the window).
  void SetPixelScale(float sx, float sy) {
    scaleX_ = sx;
    scaleY_ = sy;
  }
  // While something of the frontend covers the game (the ad overlay), the pointer stops at it:
  // the game sees the finger lift and nothing more until the cover is gone.
  void SetPointerBlocked(bool blocked);
  bool pointerBlocked() const { return blocked_; }
  // A strip of the frontend's over part of the game (the banner ad): a press that starts on it
  // and its release stay with the frontend (pressedCatcherThisFrame), every other press reaches
  // the game as before. Nothing for no strip.
  void SetPointerCatcher(std::optional<Rect> area) { catcher_ = area; }
  bool pressedCatcherThisFrame() const { return catcherPressed_; }

  void HandleEvent(World& world, const SDL_Event& e, FrontendActions& actions);
  // Once a frame before the world's frame: the held keys and the stick that steer the joystick
  // or drag the held finger, and the focus ring following the screen.
  void BeforeFrame(World& world);

  FocusRing& focusRing() { return focus_; }
  Gamepads& gamepads() { return pads_; }
  // Touch-pad pixels per frame for a stick (or steering keys) pushed all the way.
  static constexpr float kPadPixelsPerFrame = 8.0f;

  Vec2 mousePosition() const { return mouse_; }
  // The left button went down this frame at `mousePosition()` (for the frontend's own overlays).
  bool clickedThisFrame() const { return clicked_; }
  void ClearFrameFlags() { clicked_ = false; catcherPressed_ = false; }

  // Taps the live back-key target of highest priority (an open panel's close button before the
  // screen's settings button), as a player would. False when nothing is marked or pressable.
  static bool PressBackKey(World& world);

 private:
  void PressSpace(World& world, bool down);
  // Enter or A: the focus ring presses what it is on, or taps it.
  void PressFocused(World& world);
  void HandleKey(World& world, const SDL_KeyboardEvent& key, FrontendActions& actions);
  void HandlePadButton(World& world, const SDL_ControllerButtonEvent& button,
                       FrontendActions& actions);
  // Lets go of what the pads hold (the A finger, the stick), when a pad goes away.
  void ReleasePads(World& world);
  void InjectStick(const std::string& horizontal, const std::string& vertical, Vec2 value);
  // The keys' or pad's thumb on the on-screen stick: down while they push, moved to the push.
  void Thumb(Joystick* control, Vec2 push);
  bool thumbDown_ = false;
  Vec2 thumbAt_{0, 0};
  float scaleX_ = 1, scaleY_ = 1;
  Vec2 mouse_{0, 0};
  bool mouseHeld_ = false;   // the finger as the game sees it
  bool spaceHeld_ = false;
  bool blocked_ = false;
  bool clicked_ = false;
  bool focused_ = true;
  std::optional<Rect> catcher_;
  bool catcherHeld_ = false;  // the press went down on the catcher: its release is the frontend's
  bool catcherPressed_ = false;

 public:
  // False from a focus loss (or minimising) until focus comes back.
  bool focused() const { return focused_; }

 private:
  Vec2 stickInjected_{0, 0};
  std::string stickNames_[2] = {"Mouse XInvactor", "Mouse YInvactor"};
  FocusRing focus_;
  Gamepads pads_;
  Vec2 padStick_{0, 0};
  bool padTouch_ = false;  // A holds the finger (as Space does)
  // Steering keys held, from the key events (left, right, up, down).
  bool steer_[4] = {false, false, false, false};
  Vec2 spacePoint_{0, 0};
  // A tap the ring asked for: the finger is down at `tapAt_` until the frame after it went down.
  bool tapping_ = false;
  Vec2 tapAt_{0, 0};
  int tapFrames_ = 0;
  bool tapKeyHeld_ = false;  // Enter or A still down over it
};

}  // namespace kw::desktop
