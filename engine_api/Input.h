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
#include <memory>
#include <string>
#include <string_view>

#include "engine_api/Component.h"
#include "engine_api/Math.h"
#include "engine_api/World.h"

namespace kw {

class RectTransform;
struct PointerEventData;

enum class KeyCode {
  None,
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Alpha0,
  Alpha1,
  Alpha2,
  Alpha3,
  Alpha4,
  Alpha5,
  Alpha6,
  Alpha7,
  Alpha8,
  Alpha9,
  Space,
  Return,
  Escape,
  Backspace,
  Tab,
  LeftArrow,
  RightArrow,
  UpArrow,
  DownArrow,
  LeftShift,
  RightShift,
  LeftControl,
  RightControl,
  LeftAlt,
  RightAlt,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
  Count
};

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

// The per-world input layer (engine side): queue of injected changes, the sampled frame state,
// the axes.
class InputSystem : public Subsystem {
 public:
  InputSystem();
  ~InputSystem() override;
  static InputSystem& Of(World& world);  // installs itself on first use

  void OnInput() override;
  void OnSceneUnloaded() override;

  // The queue and the sample (engine/input/InputImpl.h).
  struct Impl;

 private:
  friend struct EngineAccess;
  std::unique_ptr<Impl> impl_;
};

// Base of the on-screen controls: a UI element that takes a press and feeds two axes while the
// finger that pressed it stays down. Hidden or disabled, it feeds 0.
class OnScreenControl : public Component {
 public:
  std::string horizontalAxisName = "Mouse XInvactor";
  std::string verticalAxisName = "Mouse YInvactor";

  bool isTracking() const { return tracking_; }
  Vec2 axisValue() const { return value_; }

  bool ReceivesPointerEvents() const override { return true; }
  void OnPointerDown(const PointerEventData& e) override;
  void OnPointerUp(const PointerEventData& e) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // Called by the input layer at each sample while registered.
  virtual void Sample(bool held, const Vec2& position, const Vec2& delta) = 0;

 protected:
  bool tracking_ = false;
  Vec2 value_{0, 0};
};

// The "touch pad": a drag area whose axes are the finger's movement since the last frame, in
// pixels x sensitivity (0.1 by default), right and up positive, 0 without movement.
class TouchArea : public OnScreenControl {
 public:
  float sensitivity = 0.1f;
  void Sample(bool held, const Vec2& position, const Vec2& delta) override;
};

// A stick: the knob follows the finger within the control's radius; the axes are the knob
// displacement over the radius, each in [-1, 1] (the vector's length at most 1), 0 when released.
class Joystick : public OnScreenControl {
 public:
  Ref<RectTransform> knob;   // moved for the frontend to draw; optional
  float handleRange = 1.0f;  // radius as a share of half the control's width
  float deadZone = 0.0f;

  float Horizontal() const { return value_.x; }
  float Vertical() const { return value_.y; }
  void OnPointerDown(const PointerEventData& e) override;
  void Sample(bool held, const Vec2& position, const Vec2& delta) override;

 private:
  void MoveKnob(const Vec2& position);
  Vec2 centre_{0, 0};
};

}  // namespace kw
