/*
 * Draws one icon per call by appending ImGui shapes to the caller's draw list. Paint sets up a
 * coordinate system of -1 to 1 across the icon's square, then runs the case for the icon, which
 * either builds it from discs, polygons and strokes or hands a character to Glyph. Later shapes
 * cover earlier ones, so the order within a case is part of the picture. Fonts come from the
 * FontBank, held by reference, which must outlive the painter.
 */
#include "desktop/IconPainter.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

#include "desktop/CircleSegments.h"
#include "desktop/FontBank.h"
#include "desktop/models/CarModel.h"

namespace kw::desktop {
namespace {

// Packs a colour into ImGui's 8 bits per channel, rounding to nearest: 0.5 becomes 127.5, then
// 128. The clamp keeps an out-of-range channel from spilling into its neighbours' bits.
ImU32 Col(const Color& c) {
  auto b = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
  return IM_COL32(b(c.r), b(c.g), b(c.b), b(c.a));
}

// Alpha is multiplied as well, so a tint can fade an icon: 0.6 under a tint alpha of 0.5 gives
// 0.3.
Color Mul(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

constexpr float kPi = 3.14159265f;

// The ten corners of a five-pointed star, the first point straight up.
void StarPoints(ImVec2 c, float outer, ImVec2 out[10]) {
  // Corners come every 36 degrees, clockwise on screen as y points down. Even indices are the
  // outer points and odd ones the notches between them, which FillStar relies on.
  const float inner = outer * 0.45f;
  for (int i = 0; i < 10; ++i) {
    const float a = -kPi / 2 + static_cast<float>(i) * kPi / 5;
    const float r = i % 2 == 0 ? outer : inner;
    out[i] = ImVec2(c.x + std::cos(a) * r, c.y + std::sin(a) * r);
  }
}

// A star is concave, so it is filled as five point triangles around a pentagon.
void FillStar(ImDrawList& list, ImVec2 c, float outer, ImU32 col) {
  ImVec2 p[10];
  StarPoints(c, outer, p);
  ImVec2 pentagon[5];
  for (int i = 0; i < 5; ++i) pentagon[i] = p[i * 2 + 1];
  list.AddConvexPolyFilled(pentagon, 5, col);
  // Each triangle joins a point to the notches on either side. Adding 9 modulo 10 steps back one
  // corner without going negative: for i = 0 it is p[9], p[0], p[1].
  for (int i = 0; i < 5; ++i) list.AddTriangleFilled(p[(i * 2 + 9) % 10], p[i * 2], p[i * 2 + 1], col);
}

void OutlineStar(ImDrawList& list, ImVec2 c, float outer, ImU32 col, float thickness) {
  ImVec2 p[10];
  StarPoints(c, outer, p);
  list.AddPolyline(p, 10, col, ImDrawFlags_Closed, thickness);
}

}  // namespace

// These are the icons whose cases in Paint read `tint`, so a case that switches between `tint` and
// `ink` needs a change here too. Wifi is left out because only its slash has a fixed colour.
bool IconPainter::Coloured(SpriteIcon icon) {
  return icon == SpriteIcon::Coin || icon == SpriteIcon::Star || icon == SpriteIcon::StarEmpty ||
         icon == SpriteIcon::Hand || icon == SpriteIcon::Siren || icon == SpriteIcon::Sparkle;
}

// Centres the text box, not the visible mark within it: a box of 20 by 24 around (100, 100) starts
// at (90, 88). FLT_MAX and 0 turn off the width limit and wrapping while measuring.
void IconPainter::Glyph(ImDrawList& list, const char* utf8, ImVec2 centre, float size, ImU32 col) const {
  ImFont* font = fonts_.iconFont();
  const ImVec2 ts = font->CalcTextSizeA(size, FLT_MAX, 0, utf8);
  list.AddText(font, size, ImVec2(centre.x - ts.x * 0.5f, centre.y - ts.y * 0.5f), col, utf8);
}

void IconPainter::Paint(ImDrawList& list, SpriteIcon icon, ImVec2 c, float size, const Color& ink,
                        const Color& tint) const {
  const float s = size * 0.5f;  // half side
  const ImU32 inkCol = Col(ink);
  // With size 40 centred on (100, 100), s is 20 and P(0.5, -0.5) gives (110, 90). Radii, roundings
  // and thicknesses don't go through P, so they are multiplied by s or given in pixels.
  auto P = [&](float x, float y) { return ImVec2(c.x + x * s, c.y + y * s); };  // -1..1, y down
  // The floor keeps strokes visible on small icons: size 10 would give 1.2 and gets 1.5, while
  // size 50 gives 6.
  const float line = std::max(1.5f, size * 0.12f);
  switch (icon) {
    case SpriteIcon::None:
      return;
    case SpriteIcon::Coin: {
      list.AddCircleFilled(c, s, Col(Mul({0.78f, 0.52f, 0.08f, 1}, tint)), CircleSegments(s, 36));
      // Raising the bright disc leaves a rim of 0.10 s at the top and 0.18 s at the bottom, which
      // makes the coin look thick.
      list.AddCircleFilled(ImVec2(c.x, c.y - s * 0.04f), s * 0.86f,
                           Col(Mul({0.99f, 0.8f, 0.2f, 1}, tint)), CircleSegments(s * 0.86f, 36));
      list.AddCircle(ImVec2(c.x, c.y - s * 0.04f), s * 0.66f,
                     Col(Mul({0.85f, 0.6f, 0.1f, 1}, tint)), CircleSegments(s * 0.66f, 32),
                     std::max(1.0f, s * 0.08f));
      ImFont* bold = fonts_.Pick(size * 0.7f, true);
      const ImVec2 ts = bold->CalcTextSizeA(size * 0.7f, FLT_MAX, 0, "$");
      list.AddText(bold, size * 0.7f, ImVec2(c.x - ts.x * 0.5f, c.y - ts.y * 0.52f),
                   Col(Mul({0.62f, 0.38f, 0.02f, 1}, tint)), "$");
      return;
    }
    case SpriteIcon::Star:
      // A star reaches a full radius up but only about 0.81 of it down, so its centre is set
      // slightly below the square's.
      FillStar(list, ImVec2(c.x, c.y + s * 0.08f), s, Col(Mul({0.8f, 0.5f, 0.05f, 1}, tint)));
      FillStar(list, ImVec2(c.x, c.y + s * 0.04f), s * 0.86f, Col(Mul({1.0f, 0.8f, 0.2f, 1}, tint)));
      return;
    case SpriteIcon::StarEmpty:
      FillStar(list, ImVec2(c.x, c.y + s * 0.04f), s * 0.9f, Col(Mul({0.1f, 0.13f, 0.2f, 0.6f}, tint)));
      // Same centre and radius as the fill, so the stroke runs along the fill's edge.
      OutlineStar(list, ImVec2(c.x, c.y + s * 0.04f), s * 0.9f, Col(Mul({0.75f, 0.78f, 0.85f, 1}, tint)),
                  std::max(1.5f, s * 0.09f));
      return;
    case SpriteIcon::Hand: {
      // A hand pointing up: the index finger raised over a fist, a cuff at the wrist.
      const ImU32 skin = Col(Mul({1.0f, 0.86f, 0.7f, 1}, tint));
      const ImU32 edge = Col(Mul({0.45f, 0.3f, 0.2f, 1}, tint));
      const ImU32 cuff = Col(Mul({0.25f, 0.5f, 0.9f, 1}, tint));
      const float o = std::max(1.0f, s * 0.07f);
      // Run twice: first enlarged in the edge colour, then at true size in the skin colour. The
      // second pass hides the edges where finger, fist and thumb overlap, leaving one outline
      // round the whole hand. The finger's lower end needs no growth because it lies inside the
      // fist.
      auto shape = [&](ImU32 col, float grow) {
        list.AddRectFilled(P(-0.22f - grow, -0.95f - grow), P(0.12f + grow, 0.2f), col, s * 0.17f);  // finger
        list.AddRectFilled(P(-0.5f - grow, -0.1f - grow), P(0.62f + grow, 0.72f + grow), col, s * 0.28f);  // fist
        list.AddRectFilled(P(-0.62f - grow, 0.0f - grow), P(-0.28f + grow, 0.5f + grow), col, s * 0.16f);  // thumb
      };
      // `grow` is in icon units, so the pixel width is divided by s: with s = 10, o is 1 and grow
      // 0.1, which P turns back into one pixel.
      shape(edge, o / s);
      shape(skin, 0);
      // Knuckle lines of the folded fingers.
      for (float x : {0.2f, 0.42f}) list.AddLine(P(x, -0.05f), P(x, 0.3f), edge, std::max(1.0f, s * 0.05f));
      list.AddRectFilled(P(-0.42f, 0.7f), P(0.56f, 1.0f), cuff, s * 0.06f);
      return;
    }
    case SpriteIcon::Lock:
      list.AddRectFilled(P(-0.62f, -0.1f), P(0.62f, 0.9f), inkCol, s * 0.16f);
      // With y down, angles from pi to 2 pi run over the top from left to right. PathStroke draws
      // the collected path and clears it, so the next path starts empty.
      list.PathArcTo(P(0, -0.15f), s * 0.4f, kPi, 2 * kPi, 16);
      list.PathStroke(inkCol, 0, line);
      // The legs go on from the arc's ends down to 0.0, past the body's top at -0.1, so no gap
      // shows.
      list.AddLine(P(-0.4f, -0.15f), P(-0.4f, 0.0f), inkCol, line);
      list.AddLine(P(0.4f, -0.15f), P(0.4f, 0.0f), inkCol, line);
      return;
    case SpriteIcon::Tick: {
      const ImVec2 pts[3] = {P(-0.7f, 0.0f), P(-0.2f, 0.5f), P(0.75f, -0.55f)};
      list.AddPolyline(pts, 3, inkCol, 0, line * 1.3f);
      return;
    }
    case SpriteIcon::Cross:
      list.AddLine(P(-0.6f, -0.6f), P(0.6f, 0.6f), inkCol, line * 1.3f);
      list.AddLine(P(-0.6f, 0.6f), P(0.6f, -0.6f), inkCol, line * 1.3f);
      return;
    case SpriteIcon::Play:
      list.AddTriangleFilled(P(-0.45f, -0.7f), P(0.75f, 0.0f), P(-0.45f, 0.7f), inkCol);
      return;
    case SpriteIcon::Pause:
      list.AddRectFilled(P(-0.55f, -0.7f), P(-0.15f, 0.7f), inkCol, s * 0.08f);
      list.AddRectFilled(P(0.15f, -0.7f), P(0.55f, 0.7f), inkCol, s * 0.08f);
      return;
    case SpriteIcon::Siren: {
      const ImU32 red = Col(Mul({0.9f, 0.2f, 0.18f, 1}, tint));
      const ImU32 blue = Col(Mul({0.23f, 0.48f, 0.84f, 1}, tint));
      list.AddRectFilled(P(-0.8f, 0.45f), P(0.8f, 0.75f), Col(Mul({0.3f, 0.32f, 0.38f, 1}, tint)), s * 0.08f);
      list.PathArcTo(P(0, 0.45f), s * 0.55f, kPi, 1.5f * kPi, 12);
      // The centre point makes the fill a quarter disc; without it only the sliver between arc and
      // chord would be filled.
      list.PathLineTo(P(0, 0.45f));
      list.PathFillConvex(red);
      list.PathArcTo(P(0, 0.45f), s * 0.55f, 1.5f * kPi, 2 * kPi, 12);
      list.PathLineTo(P(0, 0.45f));
      list.PathFillConvex(blue);
      const ImU32 ray = Col(Mul({1, 0.85f, 0.3f, 1}, tint));
      // Fractions of pi: up-left, straight up and up-right. The rays start at 0.72, clear of the
      // dome's 0.55 radius.
      for (float a : {-0.75f, -0.5f, -0.25f}) {
        const float ang = a * kPi;
        list.AddLine(P(std::cos(ang) * 0.72f, 0.45f + std::sin(ang) * 0.72f),
                     P(std::cos(ang) * 0.95f, 0.45f + std::sin(ang) * 0.95f), ray, std::max(1.0f, s * 0.08f));
      }
      return;
    }
    case SpriteIcon::Megaphone: {
      const ImVec2 horn[4] = {P(-0.45f, -0.25f), P(0.55f, -0.7f), P(0.55f, 0.7f), P(-0.45f, 0.25f)};
      list.AddConvexPolyFilled(horn, 4, inkCol);
      list.AddRectFilled(P(-0.8f, -0.25f), P(-0.4f, 0.25f), inkCol, s * 0.06f);
      list.AddLine(P(-0.3f, 0.25f), P(-0.15f, 0.75f), inkCol, line);
      // A sound wave of 54 degrees either side of level, centred on the middle of the horn's
      // mouth.
      list.PathArcTo(P(0.55f, 0), s * 0.35f, -0.3f * kPi, 0.3f * kPi, 8);
      list.PathStroke(inkCol, 0, std::max(1.0f, line * 0.6f));
      return;
    }
    case SpriteIcon::Gun:
      list.AddRectFilled(P(-0.85f, -0.45f), P(0.85f, -0.1f), inkCol, s * 0.06f);
      list.AddQuadFilled(P(-0.75f, -0.1f), P(-0.3f, -0.1f), P(-0.4f, 0.7f), P(-0.85f, 0.7f), inkCol);
      list.AddLine(P(-0.25f, -0.1f), P(-0.1f, 0.25f), inkCol, line * 0.7f);
      return;
    case SpriteIcon::Knife:
      // Blade, guard and handle meet exactly at y = 0.15 and y = 0.28.
      list.AddTriangleFilled(P(-0.15f, -0.9f), P(0.2f, 0.15f), P(-0.15f, 0.15f), inkCol);
      list.AddRectFilled(P(-0.35f, 0.15f), P(0.4f, 0.28f), inkCol, s * 0.04f);
      list.AddRectFilled(P(-0.12f, 0.28f), P(0.17f, 0.9f), inkCol, s * 0.08f);
      return;
    case SpriteIcon::Car: {
      CarShape shape;
      const CarProfile profile = ProfileOf(shape);
      // The car's length takes 1.7 of the square's 2 units. A length of 4.25 would give k = 0.4,
      // and a point 0.5 above the ground would land at y = 0.45 - 0.2 = 0.25.
      const float k = 1.7f / shape.length;  // metres to icon halves
      auto Q = [&](Vec2 zy) { return P(zy.x * k, 0.45f - zy.y * k); };
      std::vector<ImVec2> pts;
      // Body and cabin are filled separately because AddConvexPolyFilled takes one convex outline
      // at a time.
      for (const auto& poly : {profile.lower, profile.cabin}) {
        pts.clear();
        for (const Vec2& v : poly) pts.push_back(Q(v));
        list.AddConvexPolyFilled(pts.data(), static_cast<int>(pts.size()), inkCol);
      }
      // Wheels share the body's ink and show only where they stick out, helped by the extra tenth
      // of radius.
      for (float z : {-shape.wheelbase() * 0.5f, shape.wheelbase() * 0.5f})
        list.AddCircleFilled(Q({z, shape.wheelRadius}), shape.wheelRadius * k * s * 1.1f, inkCol,
                             CircleSegments(shape.wheelRadius * k * s * 1.1f, 16));
      return;
    }
    case SpriteIcon::Sparkle: {
      const ImU32 gold = Col(Mul({1, 0.92f, 0.5f, 0.9f}, tint));
      // Each sparkle is a tall and a wide thin diamond crossing at (x, y), with r as the long
      // half-axis and a quarter of it as the short one.
      for (const auto& [x, y, r] : {std::tuple{-0.4f, -0.3f, 0.45f}, {0.45f, 0.35f, 0.3f}, {0.5f, -0.55f, 0.2f}}) {
        const ImVec2 q[4] = {P(x, y - r), P(x + r * 0.25f, y), P(x, y + r), P(x - r * 0.25f, y)};
        const ImVec2 h[4] = {P(x - r, y), P(x, y - r * 0.25f), P(x + r, y), P(x, y + r * 0.25f)};
        list.AddConvexPolyFilled(q, 4, gold);
        list.AddConvexPolyFilled(h, 4, gold);
      }
      return;
    }
    case SpriteIcon::Wifi: {
      // Three arcs over one centre at radii 0.38, 0.76 and 1.14 s, each spanning the upper quarter
      // turn from -135 to -45 degrees.
      for (int i = 1; i <= 3; ++i) {
        list.PathArcTo(P(0, 0.6f), s * 0.38f * static_cast<float>(i), -0.75f * kPi, -0.25f * kPi, 12);
        list.PathStroke(inkCol, 0, line * 0.8f);
      }
      list.AddCircleFilled(P(0, 0.6f), s * 0.14f, inkCol, CircleSegments(s * 0.14f, 12));
      // The slash keeps its red whatever the ink, but takes the ink's alpha so that it fades with
      // the arcs.
      list.AddLine(P(-0.75f, -0.75f), P(0.75f, 0.75f), Col({0.9f, 0.25f, 0.2f, ink.a}), line);
      return;
    }
    // From here on the icons are single characters, so each must exist in the icon font.
    case SpriteIcon::Gear: return Glyph(list, "\xE2\x9A\x99", c, size, inkCol);
    case SpriteIcon::Retry: return Glyph(list, "\xE2\x86\xBB", c, size, inkCol);
    case SpriteIcon::Music: return Glyph(list, "\xE2\x99\xAB", c, size, inkCol);
    case SpriteIcon::Sound: return Glyph(list, "\xE2\x99\xAA", c, size, inkCol);
    case SpriteIcon::Warning: return Glyph(list, "\xE2\x9A\xA0", c, size, inkCol);
    case SpriteIcon::Home: return Glyph(list, "\xE2\x8C\x82", c, size, inkCol);
    case SpriteIcon::Info: return Glyph(list, "i", c, size, inkCol);
    case SpriteIcon::Heart: return Glyph(list, "\xE2\x99\xA5", c, size, inkCol);
    case SpriteIcon::ArrowLeft: return Glyph(list, "\xE2\x97\x80", c, size, inkCol);
    case SpriteIcon::ArrowRight: return Glyph(list, "\xE2\x96\xB6", c, size, inkCol);
    case SpriteIcon::ArrowUp: return Glyph(list, "\xE2\x96\xB2", c, size, inkCol);
    case SpriteIcon::ArrowDown: return Glyph(list, "\xE2\x96\xBC", c, size, inkCol);
    case SpriteIcon::Question: return Glyph(list, "?", c, size, inkCol);
  }
}

}  // namespace kw::desktop
