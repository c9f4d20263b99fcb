#pragma once
// The interface's rounded rectangle, filled so that only its round corners pay for a soft edge.
// ImGui's anti-aliased fill runs a 1-px fringe strip round the whole outline, and a software
// rasteriser bins a long thin strip into every tile it crosses: along the straight sides of a
// card, a button or the banner that strip cost more than the shape. A straight side on a whole
// pixel boundary needs no fringe (filled hard, it covers exactly the pixels the soft fill covers
// fully; the fringe adds only a ring of pixels it covers by less than their centre), so the
// corners are snapped to whole pixels, the straight parts are filled hard and each round corner
// is a quarter-circle fan with ImGui's own arc points and its own half-pixel fade.
//
// Callers may rely on: the same corners, rounding clamp and corner flags as
// ImDrawList::AddRectFilled; the rectangle's corners rounded to the nearest whole pixel; a list
// drawn without anti-aliased fill getting the hard shape; a rounding under 1 px, or corner flags
// that would make the parts overlap, drawn by ImGui itself.
#include "imgui.h"

namespace kw::desktop {

void FillRoundedRect(ImDrawList& list, ImVec2 a, ImVec2 b, ImU32 col, float rounding,
                     ImDrawFlags flags = 0);

}  // namespace kw::desktop
