#include "desktop/RoundedRect.h"

#include <algorithm>
#include <cmath>

namespace kw::desktop {
namespace {

ImVec2 Add(ImVec2 p, ImVec2 d, float k) { return ImVec2(p.x + d.x * k, p.y + d.y * k); }

// An edge's outward normal, for a path that runs clockwise on the screen (as ImGui's do).
ImVec2 EdgeNormal(ImVec2 from, ImVec2 to) {
  const float dx = to.x - from.x, dy = to.y - from.y, len = std::sqrt(dx * dx + dy * dy);
  return len > 0 ? ImVec2(dy / len, -dx / len) : ImVec2(0, 0);
}

void HardRect(ImDrawList& list, ImVec2 a, ImVec2 b, ImU32 col) {
  if (b.x <= a.x || b.y <= a.y) return;
  list.PrimReserve(6, 4);
  list.PrimRect(a, b, col);
}

// One round corner: a fan from its centre over ImGui's arc points, and the fringe ImGui's fill
// gives the arc (full colour half a pixel in, none half a pixel out). The
// arc's two ends meet straight sides, so their offsets run square to those sides and the fan's
// radii lie on the lines where the hard parts begin.
void Corner(ImDrawList& list, ImVec2 centre, float radius, int from12, int to12, ImU32 col) {
  // The arc is read from the list's own path and the path cleared after: swapping it out would
  // hand the path's buffer to a local that frees it, and every corner of every frame would then
  // allocate the path anew.
  list.PathArcToFast(centre, radius, from12, to12);
  ImVector<ImVec2>& pts = list._Path;
  const int n = pts.Size;
  if (n < 2) {
    list.PathClear();
    return;
  }
  const ImVec2 uv = ImGui::GetFontTexUvWhitePixel();
  auto axis = [&](ImVec2 p) {
    return ImVec2(std::round((p.x - centre.x) / radius), std::round((p.y - centre.y) / radius));
  };
  const ImVec2 first = axis(pts[0]), last = axis(pts[n - 1]);
  pts[0] = Add(centre, first, radius);
  pts[n - 1] = Add(centre, last, radius);
  const float half = list._FringeScale * 0.5f;
  const ImU32 clear = col & ~IM_COL32_A_MASK;
  list.PrimReserve((n - 1) * 9, 2 * n + 1);
  const auto base = static_cast<ImDrawIdx>(list._VtxCurrentIdx);
  list.PrimWriteVtx(centre, uv, col);
  for (int j = 0; j < n; ++j) {
    ImVec2 d = j == 0 ? first : j == n - 1 ? last : ImVec2(0, 0);
    if (j > 0 && j < n - 1) {
      // ImGui's vertex offset: the mean of the two edges' normals, lengthened so the offset
      // edges stay parallel to the arc's.
      const ImVec2 n0 = EdgeNormal(pts[j - 1], pts[j]), n1 = EdgeNormal(pts[j], pts[j + 1]);
      d = ImVec2((n0.x + n1.x) * 0.5f, (n0.y + n1.y) * 0.5f);
      const float d2 = d.x * d.x + d.y * d.y;
      if (d2 > 0.000001f) {
        const float inv = std::min(1.0f / d2, 100.0f);
        d = ImVec2(d.x * inv, d.y * inv);
      }
    }
    list.PrimWriteVtx(Add(pts[j], d, -half), uv, col);
    list.PrimWriteVtx(Add(pts[j], d, half), uv, clear);
  }
  for (int j = 0; j + 1 < n; ++j) {
    const int in0 = 1 + 2 * j, out0 = in0 + 1, in1 = in0 + 2, out1 = in0 + 3;
    for (int v : {0, in0, in1, in0, in1, out1, in0, out1, out0})
      list.PrimWriteIdx(static_cast<ImDrawIdx>(base + v));
  }
  list.PathClear();
}

}  // namespace

void FillRoundedRect(ImDrawList& list, ImVec2 a, ImVec2 b, ImU32 col, float rounding, ImDrawFlags flags) {
  if ((col & IM_COL32_A_MASK) == 0) return;
  a = ImVec2(std::round(a.x), std::round(a.y));
  b = ImVec2(std::round(b.x), std::round(b.y));
  if (b.x <= a.x || b.y <= a.y) return;
  if ((flags & ImDrawFlags_RoundCornersMask_) == 0) flags |= ImDrawFlags_RoundCornersAll;
  const auto all = [&](ImDrawFlags f) { return (flags & f) == f; };
  const float w = b.x - a.x, h = b.y - a.y;
  // ImGui's clamp, so a pill keeps the ends it had.
  rounding = std::min(rounding, w * (all(ImDrawFlags_RoundCornersTop) || all(ImDrawFlags_RoundCornersBottom) ? 0.5f : 1.0f) - 1.0f);
  rounding = std::min(rounding, h * (all(ImDrawFlags_RoundCornersLeft) || all(ImDrawFlags_RoundCornersRight) ? 0.5f : 1.0f) - 1.0f);
  if (rounding <= 0.0f || (flags & ImDrawFlags_RoundCornersMask_) == ImDrawFlags_RoundCornersNone) {
    HardRect(list, a, b, col);
    return;
  }
  const auto r = [&](ImDrawFlags corner) { return (flags & corner) ? rounding : 0.0f; };
  const float tl = r(ImDrawFlags_RoundCornersTopLeft), tr = r(ImDrawFlags_RoundCornersTopRight);
  const float bl = r(ImDrawFlags_RoundCornersBottomLeft), br = r(ImDrawFlags_RoundCornersBottomRight);
  const float top = std::max(tl, tr), bottom = std::max(bl, br);
  // Filled hard, ImGui's own fill has no fringe to save.
  const bool soft = (list.Flags & ImDrawListFlags_AntiAliasedFill) != 0;
  if (!soft || rounding < 1.0f || top + bottom > h || tl + tr > w || bl + br > w) {
    list.AddRectFilled(a, b, col, rounding, flags);
    return;
  }
  // Three bands: between the upper corners, the full width between the corner rows, between
  // the lower corners; then the corners.
  HardRect(list, ImVec2(a.x + tl, a.y), ImVec2(b.x - tr, a.y + top), col);
  HardRect(list, ImVec2(a.x, a.y + top), ImVec2(b.x, b.y - bottom), col);
  HardRect(list, ImVec2(a.x + bl, b.y - bottom), ImVec2(b.x - br, b.y), col);
  if (tl > 0) Corner(list, ImVec2(a.x + tl, a.y + tl), tl, 6, 9, col);
  if (tr > 0) Corner(list, ImVec2(b.x - tr, a.y + tr), tr, 9, 12, col);
  if (br > 0) Corner(list, ImVec2(b.x - br, b.y - br), br, 0, 3, col);
  if (bl > 0) Corner(list, ImVec2(a.x + bl, b.y - bl), bl, 3, 6, col);
}

}  // namespace kw::desktop
