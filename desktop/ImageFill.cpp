#include "desktop/ImageFill.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kw::desktop {
namespace {

// Rotation by `deg` degrees; with y down, positive turns clockwise on screen.
Vec2 Rotate(Vec2 v, float deg) {
  const float a = deg * Mathf::Deg2Rad;
  const float c = std::cos(a), s = std::sin(a);
  return {c * v.x - s * v.y, s * v.x + c * v.y};
}

// Distance from p (inside or on the rectangle) along d to the rectangle's edge.
float ToEdge(const Rect& r, Vec2 p, Vec2 d) {
  float t = std::numeric_limits<float>::max();
  if (d.x > 1e-6f) t = std::min(t, (r.x + r.width - p.x) / d.x);
  if (d.x < -1e-6f) t = std::min(t, (r.x - p.x) / d.x);
  if (d.y > 1e-6f) t = std::min(t, (r.y + r.height - p.y) / d.y);
  if (d.y < -1e-6f) t = std::min(t, (r.y - p.y) / d.y);
  return std::max(t, 0.0f);
}

}  // namespace

FillShape ComputeFill(const Rect& r, FillMethod method, int origin, bool clockwise, float amount) {
  FillShape s;
  amount = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
  if (method == FillMethod::Horizontal) {
    s.rect = r;
    s.rect.width = r.width * amount;
    if (origin == 1) s.rect.x = r.x + r.width - s.rect.width;
    return s;
  }
  if (method == FillMethod::Vertical) {
    s.rect = r;
    s.rect.height = r.height * amount;
    if (origin != 1) s.rect.y = r.y + r.height - s.rect.height;  // from the bottom
    return s;
  }

  s.fan = true;
  if (amount <= 0.0f) return s;
  const Vec2 lo{r.x, r.y}, hi{r.x + r.width, r.y + r.height}, mid = r.center();
  Vec2 start;
  float sweep = 360.0f;
  const float turn = clockwise ? 1.0f : -1.0f;
  origin = ((origin % 4) + 4) % 4;
  if (method == FillMethod::Radial360) {
    static const Vec2 kStarts[4] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};  // bottom right top left
    s.pivot = mid;
    start = kStarts[origin];
  } else if (method == FillMethod::Radial180) {
    // Pivot in the middle of the origin edge; the sweep runs along that edge's two halves.
    static const Vec2 kNormals[4] = {{0, 1}, {-1, 0}, {0, -1}, {1, 0}};  // bottom left top right
    const Vec2 n = kNormals[origin];
    s.pivot = mid + Vec2(n.x * r.width * 0.5f, n.y * r.height * 0.5f);
    start = Rotate(n, 90.0f * turn);
    sweep = 180.0f;
  } else {
    static const Vec2 kCorners[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};  // bl tl tr br (y down)
    const Vec2 c = kCorners[origin];
    s.pivot = {c.x > 0 ? hi.x : lo.x, c.y > 0 ? hi.y : lo.y};
    const Vec2 alongX{c.x > 0 ? -1.0f : 1.0f, 0}, alongY{0, c.y > 0 ? -1.0f : 1.0f};
    // Start on the edge from which a quarter turn in the sweep direction reaches the other.
    start = glm::length(Rotate(alongY, 90.0f * turn) - alongX) < 1e-3f ? alongY : alongX;
    sweep = 90.0f;
  }
  const float total = sweep * amount;
  const int steps = std::max(2, static_cast<int>(std::ceil(total / 3.0f)));
  for (int i = 0; i <= steps; ++i) {
    const Vec2 d = Rotate(start, turn * total * static_cast<float>(i) / steps);
    s.points.push_back(s.pivot + d * ToEdge(r, s.pivot, d));
  }
  return s;
}

}  // namespace kw::desktop
