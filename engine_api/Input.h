#pragma once
// The player's input as game code reads it: one pointer (a finger; the mouse on the desktop),
// the keyboard for desktop conveniences, and named axes. Everything is sampled once per frame,
// before the physics steps, so every callback of a frame sees the same values.
//
// The frontend or automation feeds it with Inject*; an injected change shows from the next
// frame's sample. A press and a release injected between two frames are seen in two successive
// frames, so a tap is never lost.
//
// Axes: "Horizontal" and "Vertical" from the arrow keys and WASD (-1, 0, 1); "Mouse X" and
// "Mouse Y" from the pointer movement while held (pixels x 0.1 per frame, right and up
// positive); "Mouse XInvactor" and "Mouse YInvactor" from the active on-screen control
// (TouchArea: pixels x 0.1 per frame; Joystick: knob displacement in [-1, 1]).
//
// Each class has its own header (KeyCode, InputSystem, OnScreenControl, TouchArea, Joystick);
// this one holds Input, what game code reads, and brings them all.
#include <string>
#include <string_view>

#include "engine_api/InputSystem.h"
#include "engine_api/Joystick.h"
#include "engine_api/KeyCode.h"
#include "engine_api/Math.h"
#include "engine_api/OnScreenControl.h"
#include "engine_api/TouchArea.h"

namespace kw {

class Input {
 public:
  // The primary pointer: held while a finger is down (whatever lies under it), down/up only in
  // the frame it changed. Position in pixels, top left origin, y down.
  static bool pointerHeld();
  static bool pointerDown();
  static bool pointerUp();
  static Vec2 pointerPosition();
  static Vec2 pointerDelta();  // since the last frame, pixels
  static int touchCount();     // 1 while held, else 0
  // Mouse-style names for the same pointer (button 0 only).
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static Vec2 mousePosition();

  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  static bool anyKeyDown();

  // A named axis; 0 for unknown names.
  static float GetAxis(std::string_view name);
  static float GetAxisRaw(std::string_view name);

  // Feeding (frontend, automation, tests).
  static void InjectPointer(bool down, float x, float y);
  static void InjectPointerMove(float x, float y);  // keeps the held state
  static void InjectKey(KeyCode key, bool down);
  // Holds an axis at a value from the next sample until set back to 0 (the bot's steering).
  static void InjectAxis(std::string name, float value);
};

}  // namespace kw
