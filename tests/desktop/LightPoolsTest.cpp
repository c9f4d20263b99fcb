// Which night lamps throw a pool on the ground, how large and in how many layers, as a software
// renderer draws them (the drawing itself is checked by looking at the window's pictures).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "desktop/LightPools.h"

using namespace kw::desktop;
using kw::Vec3;

namespace {

// The night street's sky and moon on an upward face, near what the renderer hands over.
const Vec3 kNightLight(0.36f, 0.38f, 0.48f);
const Vec3 kWarm(1.0f, 0.85f, 0.4f);

LightPools::Lamp Point(const Vec3& at, float range, const Vec3& colour = kWarm) {
  LightPools::Lamp l;
  l.pos = at;
  l.range = range;
  l.color = colour;
  return l;
}

}  // namespace

TEST(LightPools, GroundRadiusIsWhereTheLampsRangeMeetsTheGround) {
  struct Case {
    float height, range, want;
  } cases[] = {
      {5.6f, 14.0f, std::sqrt(14.0f * 14.0f - 5.6f * 5.6f)},  // street lamp
      {0.7f, 14.0f, std::sqrt(196.0f - 0.49f)},                // head light
      {1.2f, 2.0f, 1.6f},                                        // dome light in a car
      {14.0f, 14.0f, 0.0f},                                      // just reaches: nothing
      {12.0f, 10.0f, 0.0f},                                      // searchlight too high
      {-0.5f, 10.0f, 0.0f},                                      // under the ground
  };
  for (const Case& c : cases) EXPECT_NEAR(LightPools::GroundRadius(c.height, c.range), c.want, 1e-4f) << c.height;
  // The pool fades to nothing at its rim and is brightest under the lamp.
  const float rim = LightPools::GroundRadius(5.6f, 14.0f);
  EXPECT_NEAR(LightPools::Falloff(5.6f, 14.0f, rim), 0.0f, 1e-5f);
  EXPECT_GT(LightPools::Falloff(5.6f, 14.0f, 0.0f), LightPools::Falloff(5.6f, 14.0f, rim * 0.5f));
}

TEST(LightPools, PlanKeepsTheLampsThatLightTheGroundNearestFirst) {
  const Vec3 eye(-12.5f, 4.0f, 0.0f);
  struct Case {
    const char* what;
    LightPools::Lamp lamp;
    bool pool;
  } cases[] = {
      {"street lamp", Point({-2.8f, 5.6f, 20.0f}, 14.0f), true},
      {"lamp out of its range of the ground", Point({-2.8f, 15.0f, 20.0f}, 14.0f), false},
      {"a pool too small to see", Point({-2.8f, 1.95f, 20.0f}, 2.0f), false},
      {"a light too faint beside the moon", Point({-2.8f, 5.6f, 20.0f}, 14.0f, Vec3(0.001f)), false},
      {"past the fog's end", Point({-2.8f, 5.6f, 300.0f}, 14.0f), false},
      {"siren glow over the road", Point({-12.5f, 1.6f, 2.0f}, 12.0f, Vec3(0.9f, 0.1f, 0.1f)), true},
      {"a lamp at no real place", Point({-2.8f, std::nanf(""), 20.0f}, 14.0f), false},
      {"a lamp off the map", Point({std::nanf(""), 5.6f, 20.0f}, 14.0f), false},
      {"a colour that is not a number", Point({-2.8f, 5.6f, 20.0f}, 14.0f, Vec3(std::nanf(""))), false},
  };
  for (const Case& c : cases) {
    const auto pools = LightPools::Plan({c.lamp}, eye, 150.0f, kNightLight);
    ASSERT_EQ(pools.size(), c.pool ? 1u : 0u) << c.what;
    if (!c.pool) continue;
    const LightPools::Pool& p = pools[0];
    EXPECT_NEAR(p.radius, LightPools::GroundRadius(c.lamp.pos.y, c.lamp.range), 1e-4f) << c.what;
    EXPECT_FLOAT_EQ(p.along, p.radius) << c.what;
    EXPECT_FLOAT_EQ(p.across, p.radius) << c.what;
    EXPECT_NEAR(p.centre.x, c.lamp.pos.x, 1e-5f) << c.what;
    EXPECT_NEAR(p.centre.z, c.lamp.pos.z, 1e-5f) << c.what;
    EXPECT_GT(p.centre.y, 0.15f) << c.what << ": over the kerbs' tops";
    EXPECT_GE(p.layers, 1) << c.what;
    EXPECT_LE(p.layers, LightPools::kMaxLayers) << c.what;
  }

  // A long street: more lamps than pools, the nearest kept in order of where their light begins.
  std::vector<LightPools::Lamp> street;
  for (int i = 0; i < 30; ++i) street.push_back(Point({-2.8f, 5.6f, 140.0f - 5.0f * i}, 14.0f));
  const auto pools = LightPools::Plan(street, eye, 1000.0f, kNightLight);
  ASSERT_EQ(pools.size(), static_cast<std::size_t>(LightPools::kMaxPools));
  for (std::size_t i = 1; i < pools.size(); ++i) EXPECT_LE(pools[i - 1].reach, pools[i].reach);
  EXPECT_FLOAT_EQ(pools.front().reach, 0.0f) << "the eye stands in the nearest pool";
  for (const auto& p : pools) EXPECT_LE(p.centre.z, 70.0f + 1e-3f) << "a far lamp was kept over a near one";
}

TEST(LightPools, ASpotAlongTheGroundThrowsABeamAheadAndOneAimedDownARoundPool) {
  LightPools::Lamp head = Point({-8.0f, 0.7f, 10.0f}, 14.0f, Vec3(1, 0.95f, 0.8f));
  head.spot = true;
  head.forward = glm::normalize(Vec3(1, 0, 1));
  const auto beam = LightPools::Plan({head}, Vec3(-8, 3, 0), 150.0f, kNightLight);
  ASSERT_EQ(beam.size(), 1u);
  EXPECT_LT(beam[0].across, beam[0].along * 0.6f);
  EXPECT_NEAR(beam[0].axis.x, beam[0].axis.y, 1e-5f);
  EXPECT_GT(beam[0].centre.x, head.pos.x);
  EXPECT_GT(beam[0].centre.z, head.pos.z) << "the beam's heart lies ahead of the lamp";

  LightPools::Lamp search = Point({0, 8.0f, 0}, 14.0f);
  search.spot = true;
  search.forward = Vec3(0, -1, 0);
  const auto round = LightPools::Plan({search}, Vec3(0, 3, -10), 150.0f, kNightLight);
  ASSERT_EQ(round.size(), 1u);
  EXPECT_FLOAT_EQ(round[0].along, round[0].across);
  EXPECT_NEAR(round[0].centre.z, 0.0f, 1e-5f);
}

TEST(LightPools, LayersEachDoubleThePictureInsideTheLastOne) {
  // A street lamp on dark night paint: several times the moonlight under it, so several layers,
  // each inside the one before, ending where the pool's light over the surface's is 2^k - 1.
  const auto pools = LightPools::Plan({Point({0, 5.6f, 0}, 14.0f)}, Vec3(0, 3, -10), 150.0f, kNightLight);
  ASSERT_EQ(pools.size(), 1u);
  const LightPools::Pool& p = pools[0];
  EXPECT_GE(p.layers, 3);
  EXPECT_FLOAT_EQ(LightPools::LayerScale(p, 0, kNightLight), 1.0f);
  float last = 1.0f;
  for (int k = 1; k < p.layers; ++k) {
    const float s = LightPools::LayerScale(p, k, kNightLight);
    EXPECT_GT(s, 0.0f) << k;
    EXPECT_LT(s, last) << k;
    const float light = LightPools::Falloff(p.height, p.range, s * p.radius) * p.color.x / kNightLight.x;
    EXPECT_NEAR(light, std::exp2(static_cast<float>(k)) - 1.0f, 0.01f) << k;
    last = s;
  }
  EXPECT_FLOAT_EQ(LightPools::LayerScale(p, p.layers, kNightLight), 0.0f) << "no layer past the pool's heart";
  // By day the same lamp hardly adds to the sun: one faint layer.
  const auto day = LightPools::Plan({Point({0, 5.6f, 0}, 14.0f)}, Vec3(0, 3, -10), 150.0f, Vec3(8.0f));
  ASSERT_EQ(day.size(), 1u);
  EXPECT_EQ(day[0].layers, 1);
}

TEST(LightPools, FogLeavesFarPoolsFewerLayersAndSmallOnesACoarserDisc) {
  // Lamps down a foggy street (fog from 40 m, all hidden at 300 m), seen from a chase camera:
  // the fog dims a pool at least as much as at its rim, so its layers follow that light.
  using Disc = LightPools::Disc;
  const Vec3 eye(-12.5f, 5.2f, 14.0f);
  const auto street = [](float z, const Vec3& colour = kWarm) { return Point({-20.8f, 5.6f, z}, 14.0f, colour); };
  struct Case {
    const char* what;
    LightPools::Lamp lamp;
    int layers;        // 0: no pool
    Disc outer, heart;  // the discs of its outer and its innermost layer
  } cases[] = {
      {"beside the camera", street(25.0f), 4, Disc::Full, Disc::Full},
      {"its rim short of the fog", street(50.0f), 4, Disc::Full, Disc::Full},
      {"half way into the fog", street(175.0f), 3, Disc::Coarse, Disc::Full},
      {"three quarters in", street(250.0f), 2, Disc::Coarse, Disc::Coarse},
      {"near the fog's end", street(310.0f), 1, Disc::Coarse, Disc::Coarse},
      {"a faint lamp there: nothing left of it", street(310.0f, Vec3(0.01f)), 0, Disc::None, Disc::None},
      {"a dome light in a car down the street", Point({-12.5f, 1.2f, 100.0f}, 2.0f), 3, Disc::None, Disc::None},
  };
  for (const Case& c : cases) {
    const auto pools = LightPools::Plan({c.lamp}, eye, 300.0f, kNightLight, 40.0f);
    ASSERT_EQ(pools.size(), c.layers == 0 ? 0u : 1u) << c.what;
    if (c.layers == 0) continue;
    const LightPools::Pool& p = pools[0];
    EXPECT_EQ(p.layers, c.layers) << c.what;
    EXPECT_NEAR(p.fade, 1.0f - std::clamp((p.reach - 40.0f) / 260.0f, 0.0f, 1.0f), 1e-5f) << c.what;
    // No layer is dropped that the heart's light, dimmed by the fog at the rim, would still reach.
    const float heart = LightPools::Falloff(p.height, p.range, 0) * p.color.x / kNightLight.x * p.fade;
    EXPECT_LE(heart, std::exp2(static_cast<float>(p.layers)) - 1.0f) << c.what;
    EXPECT_EQ(LightPools::DiscFor(p, 0, 1.0f, eye), c.outer) << c.what;
    const int last = p.layers - 1;
    EXPECT_EQ(LightPools::DiscFor(p, last, LightPools::LayerScale(p, last, kNightLight), eye), c.heart) << c.what;
  }
  // Without fog the same far lamp keeps every layer.
  const auto clear = LightPools::Plan({street(250.0f)}, eye, 300.0f, kNightLight);
  ASSERT_EQ(clear.size(), 1u);
  EXPECT_EQ(clear[0].layers, 4);
  EXPECT_FLOAT_EQ(clear[0].fade, 1.0f);
}
