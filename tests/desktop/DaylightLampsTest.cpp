// Which lamps still show by day: near enough the camera and bright enough beside the sun.
#include <gtest/gtest.h>

#include "desktop/DaylightLamps.h"

using namespace kw::desktop;
using kw::Vec3;

TEST(DaylightLamps, OnlyBrightPoolsNearTheCameraShowBesideTheSun) {
  const Vec3 eye(0, 3, -8);
  const Vec3 sun(1, 1, 1);
  struct Case {
    const char* lamp;
    glm::vec4 at;  // xyz, range
    Vec3 colour;
    bool shows;
  };
  // Reach is measured to the pool's edge: distance from the eye less the range. With the eye at z
  // = -8, the fourth lamp stands 6 + kNearMetres - 0.01 away with range 6, so its edge is 0.01
  // inside.
  const Case cases[] = {
      {"the patrol car's siren, round the camera", {0, 1.6f, 0, 12}, {0.9f, 0.1f, 0.1f}, true},
      {"a dome light on a face near the camera", {0, 1.5f, -4.5f, 2}, Vec3(1.6f), true},
      {"head lights of the traffic ahead", {-4.5f, 0.7f, 22, 14}, {1, 0.95f, 0.8f}, false},
      {"a pool whose edge is just inside the reach", {0, 3, 6 + DaylightLamps::kNearMetres - 0.01f - 8, 6}, Vec3(1), true},
      {"a pool whose edge is just outside it", {0, 3, 6 + DaylightLamps::kNearMetres + 0.01f - 8, 6}, Vec3(1), false},
      {"a faint glow beside the camera", {0, 3, -7, 5}, Vec3(0.1f), false},
  };
  // The dusk check below picks the faint glow by position, as cases[5], so add new rows after it.
  for (const Case& c : cases) EXPECT_EQ(DaylightLamps::Shows(c.at, c.colour, sun, eye), c.shows) << c.lamp;
  // A dim sun (dusk) leaves the faint glow showing.
  EXPECT_TRUE(DaylightLamps::Shows(cases[5].at, cases[5].colour, Vec3(0.3f), eye));
}

TEST(DaylightLamps, KeepsTheLampsThatShowInTheirOrder) {
  const Vec3 eye(0);
  // Distance less range gives 40, -5, 70 and -2, so the second and fourth lamps stay.
  glm::vec4 pos[] = {{0, 0, 50, 10}, {0, 0, 5, 10}, {0, 0, 80, 10}, {0, 0, 1, 3}};
  Vec3 colour[] = {Vec3(1), Vec3(0.8f), Vec3(1), Vec3(0.6f)};
  // Keep packs the survivors into the front of both arrays and returns their count; the differing
  // colours show that each moved with its own position.
  ASSERT_EQ(DaylightLamps::Keep(pos, colour, 4, Vec3(1), eye), 2);
  EXPECT_EQ(pos[0].z, 5);
  EXPECT_EQ(colour[0], Vec3(0.8f));
  EXPECT_EQ(pos[1].z, 1);
  EXPECT_EQ(colour[1], Vec3(0.6f));
}
