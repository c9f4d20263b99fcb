// Which of the frame's lamps each draw is given: those whose reach meets one of its pieces, in the
// frame's order; the frame's first eight when more reach; broken lamps light nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "desktop/LampReach.h"

using namespace kw::desktop;
using kw::Vec3;

namespace {

struct Piece {
  Vec3 centre;
  float radius;
};

}  // namespace

TEST(LampReach, EachDrawGetsTheLampsThatReachOneOfItsPiecesInTheFramesOrder) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Street lamps of range 14 every 25 m along z, a car's head lamp and a dome lamp of range 0.
  std::vector<glm::vec4> street;
  for (int i = 0; i < 12; ++i) street.push_back({0, 5.6f, 25.0f * static_cast<float>(i), 14});
  struct Case {
    const char* draw;
    std::vector<glm::vec4> lamps;
    std::vector<Piece> pieces;
    std::vector<int> chosen;
  };
  const Case cases[] = {
      {"one of several instances under the second lamp",
       {{0, 5.6f, 0, 14}, {0, 5.6f, 25, 14}, {0, 5.6f, 50, 14}},
       {{{60, 0, 12}, 2}, {{1, 0, 30}, 1}, {{-80, 0, 90}, 3}},
       {1}},
      {"pieces between two lamps' reach get neither",
       {{0, 5.6f, 0, 14}, {0, 5.6f, 40, 14}},
       {{{0, 0, 20}, 0.4f}, {{40, 0, 0}, 5}},
       {}},
      {"a sphere just touching the reach counts, a hair past it not",
       {{0, 0, 0, 10}, {100, 0, 0, 10}},
       {{{13, 0, 0}, 3}, {{113.01f, 0, 0}, 3}},
       {0}},
      {"a long merged cell under three lamps keeps them in the frame's order",
       {{0, 5.6f, 50, 14}, {0, 5.6f, 0, 14}, {0, 5.6f, 200, 14}, {0, 5.6f, 25, 14}},
       {{{0, 4, 16}, 21}},
       {0, 1, 3}},
      {"more than eight reach: the frame's first eight, as the shader takes them",
       street,
       {{{0, 0, 137}, 140}},
       {0, 1, 2, 3, 4, 5, 6, 7}},
      {"a lamp of range 0 lights only what touches it",
       {{0, 1, 0, 0}, {5, 1, 0, 0}},
       {{{0, 1, 0.5f}, 0.6f}, {{5, 1, 2}, 1}},
       {0}},
      {"a lamp whose range or place is not a number lights nothing",
       {{0, 0, 0, nan}, {nan, 0, 0, 10}, {0, 0, 0, 10}},
       {{{0, 0, 0}, 1}},
       {2}},
      {"a draw without lamps", {}, {{{0, 0, 0}, 1}}, {}},
  };
  for (const Case& c : cases) {
    LampReach reach;
    reach.SetLamps(c.lamps.data(), static_cast<int>(c.lamps.size()));
    reach.BeginDraw();
    for (const Piece& p : c.pieces) reach.AddPiece(p.centre, p.radius);
    reach.Choose();
    EXPECT_EQ(reach.chosen(), c.chosen) << c.draw;
  }
}

TEST(LampReach, SaysWhenADrawsLampsDifferFromTheLastDraws) {
  const glm::vec4 lamps[] = {{0, 0, 0, 10}, {50, 0, 0, 10}};
  LampReach reach;
  reach.SetLamps(lamps, 2);
  const auto draw = [&reach](Vec3 at) {
    reach.BeginDraw();
    reach.AddPiece(at, 1);
    return reach.Choose();
  };
  EXPECT_TRUE(draw({200, 0, 0})) << "the first draw always sets its lamps, even none";
  EXPECT_FALSE(draw({-200, 0, 0})) << "none again";
  EXPECT_TRUE(draw({2, 0, 0}));
  EXPECT_FALSE(draw({-2, 0, 0})) << "the same lamp";
  EXPECT_TRUE(draw({48, 0, 0}));
  // A new camera sets the whole list itself: its first draw sets its lamps again.
  reach.SetLamps(lamps, 2);
  EXPECT_TRUE(draw({48, 0, 0}));
}
