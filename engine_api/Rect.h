#pragma once
// Rectangles of the interface, on screen or on a canvas.
#include "engine_api/Math.h"

namespace kw {

// A screen or canvas rectangle: x, y of its top-left corner in pixels (screen) or of its
// bottom-left corner (canvas units, y up), width and height.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  bool Contains(const Vec2& p) const {
    return width > 0 && height > 0 && p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
  }
  Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  Vec2 size() const { return {width, height}; }
  bool operator==(const Rect&) const = default;
};

}  // namespace kw
