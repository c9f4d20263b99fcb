// What part of an image a fill amount shows: the progress bars, meters and the radial dials.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "desktop/ImageFill.h"

using kw::FillMethod;
using kw::Rect;
using kw::Vec2;
using kw::desktop::ComputeFill;
using kw::desktop::FillShape;

namespace {

const Rect kBox{100, 200, 80, 40};  // screen pixels, y down

float Area(const FillShape& s) {
  if (!s.fan) return s.rect.width * s.rect.height;
  float a = 0;
  for (std::size_t i = 0; i + 1 < s.points.size(); ++i) {
    const Vec2 u = s.points[i] - s.pivot, v = s.points[i + 1] - s.pivot;
    a += std::abs(u.x * v.y - u.y * v.x) * 0.5f;
  }
  return a;
}

Vec2 Centroid(const FillShape& s) {
  Vec2 sum{0, 0};
  float total = 0;
  for (std::size_t i = 0; i + 1 < s.points.size(); ++i) {
    const Vec2 u = s.points[i] - s.pivot, v = s.points[i + 1] - s.pivot;
    const float a = std::abs(u.x * v.y - u.y * v.x) * 0.5f;
    sum += (s.pivot + s.points[i] + s.points[i + 1]) / 3.0f * a;
    total += a;
  }
  return total > 0 ? sum / total : s.pivot;
}

}  // namespace

TEST(ImageFill, LinearFillsShortenFromTheirOrigin) {
  struct Case {
    FillMethod method;
    int origin;
    float amount;
    Rect expected;
  } cases[] = {
      {FillMethod::Horizontal, 0, 0.25f, {100, 200, 20, 40}},  // grows from the left
      {FillMethod::Horizontal, 1, 0.25f, {160, 200, 20, 40}},  // from the right
      {FillMethod::Vertical, 0, 0.5f, {100, 220, 80, 20}},     // from the bottom (y down)
      {FillMethod::Vertical, 1, 0.5f, {100, 200, 80, 20}},     // from the top
      {FillMethod::Horizontal, 0, 1.7f, kBox},                 // out of range: full
      {FillMethod::Horizontal, 0, -0.3f, {100, 200, 0, 40}},   // below: nothing
  };
  for (const Case& c : cases) {
    const FillShape s = ComputeFill(kBox, c.method, c.origin, true, c.amount);
    EXPECT_FALSE(s.fan);
    EXPECT_EQ(s.rect, c.expected) << "origin " << c.origin << " amount " << c.amount;
  }
  EXPECT_TRUE(ComputeFill(kBox, FillMethod::Horizontal, 0, true,
                          std::numeric_limits<float>::quiet_NaN())
                  .empty());
}

TEST(ImageFill, RadialFillsCoverTheirShareOfTheRectangle) {
  const float full = kBox.width * kBox.height;
  for (FillMethod m : {FillMethod::Radial90, FillMethod::Radial180, FillMethod::Radial360}) {
    for (int origin = 0; origin < 4; ++origin) {
      for (bool cw : {true, false}) {
        EXPECT_TRUE(ComputeFill(kBox, m, origin, cw, 0.0f).empty());
        const FillShape whole = ComputeFill(kBox, m, origin, cw, 1.0f);
        // Chords across the corners shave off a little; never more than 2 %.
        EXPECT_NEAR(Area(whole), full, full * 0.02f)
            << "method " << static_cast<int>(m) << " origin " << origin << " cw " << cw;
        for (const Vec2& p : whole.points) {
          EXPECT_GE(p.x, kBox.x - 1e-3f);
          EXPECT_LE(p.x, kBox.x + kBox.width + 1e-3f);
          EXPECT_GE(p.y, kBox.y - 1e-3f);
          EXPECT_LE(p.y, kBox.y + kBox.height + 1e-3f);
        }
      }
    }
  }
}

TEST(ImageFill, RadialSweepStartsAtItsOriginAndTurnsTheAskedWay) {
  const Vec2 c = kBox.center();
  // A square keeps quarter turns at quarter areas.
  const Rect sq{0, 0, 100, 100};
  // From the bottom, clockwise on screen: bottom -> left, so the first quarter is lower left.
  FillShape q = ComputeFill(sq, FillMethod::Radial360, 0, true, 0.25f);
  EXPECT_NEAR(Area(q), 2500.0f, 60.0f);
  Vec2 g = Centroid(q);
  EXPECT_LT(g.x, 50.0f);
  EXPECT_GT(g.y, 50.0f);
  // Counter-clockwise from the bottom the first quarter is lower right.
  q = ComputeFill(sq, FillMethod::Radial360, 0, false, 0.25f);
  g = Centroid(q);
  EXPECT_GT(g.x, 50.0f);
  EXPECT_GT(g.y, 50.0f);
  // From the top, clockwise: top -> right.
  g = Centroid(ComputeFill(sq, FillMethod::Radial360, 2, true, 0.25f));
  EXPECT_GT(g.x, 50.0f);
  EXPECT_LT(g.y, 50.0f);
  // Half a bottom-pivoted dial fills the left half of the box.
  const FillShape half = ComputeFill(kBox, FillMethod::Radial180, 0, true, 0.5f);
  EXPECT_NEAR(half.pivot.y, kBox.y + kBox.height, 1e-4f);
  EXPECT_LT(Centroid(half).x, c.x);
  EXPECT_NEAR(Area(half), kBox.width * kBox.height * 0.5f, 40.0f);
}
