#pragma once
// The keyboard's and the gamepad's way to the on-screen controls, so every screen can be played
// without a mouse: a ring sits on one control the player could tap now, Tab (Shift+Tab) walks
// them in reading order, the arrows or the D-pad go to the nearest one that way, and Enter or
// the gamepad's A presses the one under the ring as a tap would.
//
// What the ring may sit on is exactly what a finger could reach: an interactable Button, Toggle
// or Slider whose centre is not covered by anything that takes touches. So when a panel opens
// over a screen, the panel's controls are the ones left, and the ring goes onto the panel.
// A focused slider steps with left and right (a tenth of its range) instead of leaving.
//
// The ring is hidden until the player moves it or presses with it (the first press only shows
// it, on the largest button, which is the screen's main action). A mouse click hides it. When
// the control under it goes away (a panel closed, a screen changed), the ring moves to the
// largest button of what is left, or hides where play goes on with the finger (a touch area on
// screen), so A is the touch again.
#include <optional>
#include <vector>

#include "engine_api/Math.h"
#include "engine_api/UI.h"

struct ImDrawList;

namespace kw {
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
  // Presses the control under the ring (a Button's click, a Toggle's flip). A hidden ring is
  // shown instead and nothing is pressed. True when a control was pressed.
  bool Press(World& world);
  void Hide() { shown_ = false; }
  bool shown() const { return shown_ && focused_.Get() != nullptr; }
  Selectable* focused() const { return shown_ ? focused_.Get() : nullptr; }

  // Once a frame after the world's frame: follows the screen when the focused control is gone
  // or covered.
  void Refresh(World& world);
  // Where the ring is drawn (the focused control's screen rectangle); empty when hidden.
  std::optional<Rect> FocusedRect() const;
  void Draw(ImDrawList& list, double seconds) const;

  // The controls a tap could reach now, in reading order (top to bottom, rows left to right).
  static std::vector<Selectable*> Reachable(World& world);
  // The touch area a finger could reach now (not under a panel), or null.
  static TouchArea* ReachableTouchArea(World& world);

 private:
  void FocusDefault(const std::vector<Selectable*>& reachable);
  Ref<Selectable> focused_;
  bool shown_ = false;
};

}  // namespace kw::desktop
