#pragma once
// The keyboard's and the gamepad's way to the on-screen controls, so every screen can be played
// without a mouse: a ring sits on one control the player could tap now, Tab (Shift+Tab) walks
// them in reading order, the arrows or the D-pad go to the nearest one that way, and Enter or
// the gamepad's A presses the one under the ring as a tap would.
//
// What the ring may sit on is exactly what a finger could reach: an interactable Button, Toggle
// or Slider whose centre is not covered by anything that takes touches, and anything else a
// finger taps whose tap would land on it (the licence card's photo, a car's trunk lid, a bomb's
// wire: a component that takes pointer events, on screen). So when a panel opens over a screen,
// the panel's controls are the ones left, and the ring goes onto the panel. A focused slider
// steps with left and right (a tenth of its range) instead of leaving; a pressed tap target, or
// a button that takes the finger itself (one that is held, as the race button is), gets a finger
// at its point (the caller holds it there while Enter or A is held, a frame at least).
//
// The ring is hidden until the player moves it or presses with it (the first press only shows
// it, on the largest button, which is the screen's main action). A mouse click hides it. When
// the control under it goes away (a panel closed, a screen changed), the ring moves to the
// largest button of what is left, or hides where play goes on with the finger (a touch area on
// screen), so A is the touch again.
#include <optional>
#include <vector>

#include "engine_api/GameObject.h"
#include "engine_api/Math.h"
#include "engine_api/UI.h"

struct ImDrawList;

namespace kw {
class GameObject;
class TouchArea;
class World;
}  // namespace kw

namespace kw::desktop {

class FocusRing {
 public:
  enum class Move { Next, Previous, Left, Right, Up, Down };

  // Moves the ring; a hidden ring first appears on the largest control (a move then counts as
  // done). False when there is nothing to focus.
  bool MoveFocus(World& world, Move move);
  // Presses the control under the ring (a Button's click, a Toggle's flip); for a tap target,
  // `tapAt` gets the screen point a finger should tap. A hidden ring is shown instead and
  // nothing is pressed. True when a control was pressed or a tap is asked for.
  bool Press(World& world, std::optional<Vec2>* tapAt = nullptr);
  void Hide() { shown_ = false; }
  bool shown() const { return shown_ && focused_.Get() != nullptr; }
  // What the ring is on: the object, or its control (null on a tap target or when hidden).
  GameObject* focusedObject() const { return shown_ ? focused_.Get() : nullptr; }
  Selectable* focused() const;

  // Once a frame after the world's frame: follows the screen when the focused control is gone
  // or covered.
  void Refresh(World& world);
  // Where the ring is drawn (the focused control's screen rectangle); empty when hidden.
  std::optional<Rect> FocusedRect() const;
  void Draw(ImDrawList& list, double seconds) const;

  // The controls a tap could reach now, in reading order (top to bottom, rows left to right).
  static std::vector<Selectable*> Reachable(World& world);
  // Everything the ring may sit on now, controls and tap targets, in reading order.
  static std::vector<GameObject*> Targets(World& world);
  // Where a finger taps the object: a UI object's centre, a street object's screen point.
  static std::optional<Vec2> TapPoint(const GameObject& go);
  // The touch area a finger could reach now (not under a panel), or null.
  static TouchArea* ReachableTouchArea(World& world);

 private:
  void FocusDefault(const std::vector<GameObject*>& targets);
  Ref<GameObject> focused_;
  bool shown_ = false;
};

}  // namespace kw::desktop
