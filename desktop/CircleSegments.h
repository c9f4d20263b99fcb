#pragma once
// How many straight segments the interface draws a circle of a given radius with. A software
// rasteriser pays a setup for every triangle, and each segment of an anti-aliased circle is
// three (its slice and the two of its soft edge), so a small coin with the 36 segments of a
// large dial costs twice what it shows. The count keeps the edge within ImGui's tessellation
// error (style.CircleTessellationMaxError, 0.3 px: below what the edge's own half-pixel fade
// shows), never above `most`, the count the shape was drawn with when it was tuned, and never
// below 8, so a dot stays round.
#include <algorithm>
#include <cmath>

#include "imgui.h"

namespace kw::desktop {

inline int CircleSegments(float radius, int most) {
  const float error = ImGui::GetStyle().CircleTessellationMaxError;
  int n = 8;
  if (radius > error) n = static_cast<int>(std::ceil(3.14159265f / std::acos(1.0f - error / radius)));
  n += n % 2;  // even, as ImGui's own counts are: a circle keeps its left-right symmetry
  return std::clamp(n, std::min(8, most), most);
}

}  // namespace kw::desktop
