#include "desktop/icon/AppIcon.h"

#include <algorithm>
#include <cmath>

namespace kw::desktop {

namespace {

struct Rgb {
  float r, g, b;
};

constexpr Rgb kNavy{0x1E / 255.f, 0x2A / 255.f, 0x44 / 255.f};
constexpr Rgb kNavyLight{0x2E / 255.f, 0x3F / 255.f, 0x66 / 255.f};
constexpr Rgb kGold{0xF2 / 255.f, 0xC9 / 255.f, 0x4C / 255.f};
constexpr Rgb kGoldDark{0xC8 / 255.f, 0x9A / 255.f, 0x2A / 255.f};
constexpr Rgb kRed{0xD6 / 255.f, 0x45 / 255.f, 0x41 / 255.f};
constexpr Rgb kBlue{0x3A / 255.f, 0x7B / 255.f, 0xD5 / 255.f};
constexpr Rgb kWhite{0.96f, 0.96f, 0.96f};

// Signed distance to a rounded box centred at the origin (half sizes hx, hy, corner radius r).
float RoundedBox(float x, float y, float hx, float hy, float r) {
  const float qx = std::fabs(x) - hx + r, qy = std::fabs(y) - hy + r;
  const float ox = std::max(qx, 0.f), oy = std::max(qy, 0.f);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.f) - r;
}

// Signed distance to a five-pointed star of outer radius r (inner radius ratio k), point up.
float Star(float x, float y, float r, float k) {
  const float pi = 3.14159265f;
  float a = std::atan2(x, y);  // 0 at the top, clockwise
  const float seg = 2 * pi / 5;
  a = std::fmod(a + 2 * pi, seg);
  if (a > seg / 2) a = seg - a;
  const float d = std::sqrt(x * x + y * y);
  // Edge from the point (angle 0, radius r) to the notch (angle seg/2, radius r*k).
  const float px = 0, py = r;
  const float nx = std::sin(seg / 2) * r * k, ny = std::cos(seg / 2) * r * k;
  const float qx = std::sin(a) * d, qy = std::cos(a) * d;
  const float ex = nx - px, ey = ny - py;
  // Positive outside: cross product sign of the edge against the point.
  const float len = std::sqrt(ex * ex + ey * ey);
  return ((qx - px) * ey - (qy - py) * ex) / len * -1.f;
}

// Coverage from a signed distance, with a one-pixel soft edge.
float Cover(float dist, float pixel) { return std::clamp(0.5f - dist / pixel, 0.f, 1.f); }

void Over(float* px, const Rgb& c, float alpha) {
  px[0] = px[0] * (1 - alpha) + c.r * alpha;
  px[1] = px[1] * (1 - alpha) + c.g * alpha;
  px[2] = px[2] * (1 - alpha) + c.b * alpha;
  px[3] = px[3] * (1 - alpha) + alpha;
}

}  // namespace

std::vector<std::uint8_t> AppIconPixels(int size) {
  size = std::max(size, 1);
  std::vector<std::uint8_t> out(static_cast<std::size_t>(size) * size * 4);
  const float pixel = 2.0f / size;  // the picture spans -1..1
  for (int j = 0; j < size; ++j) {
    for (int i = 0; i < size; ++i) {
      const float x = (i + 0.5f) * pixel - 1.f;
      const float y = 1.f - (j + 0.5f) * pixel;  // up is +y
      float px[4] = {0, 0, 0, 0};
      // The tile, lighter towards the top.
      const float tile = RoundedBox(x, y, 0.94f, 0.94f, 0.28f);
      const float t = std::clamp((y + 1) / 2, 0.f, 1.f);
      Over(px, {kNavy.r + (kNavyLight.r - kNavy.r) * t, kNavy.g + (kNavyLight.g - kNavy.g) * t,
                kNavy.b + (kNavyLight.b - kNavy.b) * t},
           Cover(tile, pixel));
      // The light bar: a white base with a red half and a blue half.
      const float bar = RoundedBox(x, y - 0.58f, 0.62f, 0.13f, 0.1f);
      Over(px, kWhite, Cover(bar, pixel));
      Over(px, kRed, Cover(RoundedBox(x + 0.31f, y - 0.6f, 0.27f, 0.09f, 0.07f), pixel));
      Over(px, kBlue, Cover(RoundedBox(x - 0.31f, y - 0.6f, 0.27f, 0.09f, 0.07f), pixel));
      // The badge: a gold star with a darker rim and a navy centre disc.
      const float sy = y + 0.16f;
      Over(px, kGoldDark, Cover(Star(x, sy, 0.66f, 0.5f), pixel));
      Over(px, kGold, Cover(Star(x, sy, 0.56f, 0.5f), pixel));
      const float disc = std::sqrt(x * x + sy * sy) - 0.17f;
      Over(px, kNavy, Cover(disc, pixel));
      Over(px, kGold, Cover(std::sqrt(x * x + sy * sy) - 0.08f, pixel));
      // Keep the tile's shape: nothing outside it.
      const float inside = Cover(tile, pixel);
      std::uint8_t* o = &out[(static_cast<std::size_t>(j) * size + i) * 4];
      const float a = px[3] * inside;
      for (int c = 0; c < 3; ++c)
        o[c] = static_cast<std::uint8_t>(std::lround(std::clamp(px[c], 0.f, 1.f) * 255));
      o[3] = static_cast<std::uint8_t>(std::lround(std::clamp(a, 0.f, 1.f) * 255));
    }
  }
  return out;
}

}  // namespace kw::desktop
