#pragma once
// The part of an image that a fill amount shows: a shortened rectangle for horizontal and
// vertical fills, a fan of boundary points around a pivot for the radial fills (meters, the
// level-complete needle's dial, the radar scan ring). Screen pixels, y down.
#include <vector>

#include "engine_api/Math.h"
#include "engine_api/UI.h"

namespace kw::desktop {

struct FillShape {
  bool fan = false;          // radial: triangles (pivot, points[i], points[i + 1])
  Rect rect;                 // horizontal / vertical: the visible rectangle
  Vec2 pivot{0, 0};
  std::vector<Vec2> points;  // radial: the swept boundary, in sweep order
  bool empty() const { return fan ? points.size() < 2 : (rect.width <= 0 || rect.height <= 0); }
};

// `origin` follows the usual image conventions: horizontal 0 left / 1 right; vertical 0 bottom /
// 1 top; radial 360 and 180: 0 bottom, 1 right / left, 2 top, 3 left / right; radial 90: the
// corner 0 bottom left, 1 top left, 2 top right, 3 bottom right.
FillShape ComputeFill(const Rect& r, FillMethod method, int origin, bool clockwise, float amount);

}  // namespace kw::desktop
