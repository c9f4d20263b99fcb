#pragma once
// Marks a button as what the back key presses: Esc at the desktop window, the system back key on
// a phone. Scene builders put it on a screen's settings (or pause) button and on the close button
// of each panel; when several marked buttons can be pressed at once, the one with the highest
// `priority` wins, so an open panel's close button beats the settings button under it. A marked
// button that is hidden or not interactable is skipped. The frontend never finds the back target
// by the names of objects.
#include "engine_api/Component.h"

namespace kw {

class Button;

class BackKeyTarget : public Component {
 public:
  int priority = 0;  // closing a panel: 1 and up; opening settings from a screen: 0

  // What the back key would press now: the usable marked button of the highest priority (the
  // first of equals in scene order), or null. The window's Esc and automation's "back" both ask
  // this, so they always agree. `priority` (optional) receives the winner's priority.
  static Button* Current(World& world, int* priority = nullptr);
};

}  // namespace kw
