#pragma once
// One entry of the interface's draw list, as the frontend draws it.
#include "engine_api/Math.h"
#include "engine_api/Rect.h"

namespace kw {

class Canvas;
class Graphic;

// One thing the frontend draws on a canvas, in draw order (what is later is on top).
struct UIDrawItem {
  Graphic* graphic = nullptr;
  Canvas* canvas = nullptr;
  Rect screenRect;
  float alpha = 1.0f;           // effective alpha (colour alpha times groups)
  Color tint = Color::White();  // control tint to multiply (white when not a control's graphic)
};

}  // namespace kw
