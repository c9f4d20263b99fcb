// The sky is drawn only in the cells of its grid that can show more than its ground colour; the
// camera clears to that colour, so a left-out cell must lie wholly under the level where the
// gradient has reached it, and a cell that does should be left out.
#include <gtest/gtest.h>

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "desktop/SkyBackdrop.h"

using namespace kw::desktop;
using kw::Vec3;

TEST(SkyBackdrop, TheGridLeavesOutTheCellsThatLookUnderTheGroundLevel) {
  struct Case {
    const char* what;
    int width, height;
    float pitchDeg, rollDeg;  // pitch down positive; roll turns the camera's up to its right
    float hiddenMin, hiddenMax;  // share of the cells left out
    float level = -0.08f;        // the gradient's ground colour under this height (0 with fog)
  } cases[] = {
      {"camera level: the rows well under the horizon", 1280, 720, 0, 0, 0.25f, 0.4f},
      {"camera level, with fog: the rows under the horizon", 1280, 720, 0, 0, 0.4f, 0.5f, 0.0f},
      {"looking down at a car: all but the top", 1280, 720, 20, 0, 0.6f, 0.95f},
      {"looking straight down: all", 1280, 720, 90, 0, 1.0f, 1.0f},
      {"pitched up: none", 1280, 720, -20, 0, 0.0f, 0.0f},
      {"rolled on its side: the columns on one side", 1280, 720, 0, 90, 0.3f, 0.5f},
      {"a phone held upright, looking down", 720, 1280, 25, 0, 0.6f, 0.95f},
  };
  const Vec3 eye(3, 1.5f, -7);
  const float fov = glm::radians(60.0f);
  for (const Case& c : cases) {
    const float pitch = glm::radians(c.pitchDeg), roll = glm::radians(c.rollDeg);
    // Heading along +x, so nothing lines up with the world's axes by chance.
    const Vec3 ahead(std::cos(pitch), -std::sin(pitch), 0);
    const Vec3 flatUp(std::sin(pitch), std::cos(pitch), 0);
    const Vec3 side0 = glm::cross(ahead, flatUp);
    const Vec3 up = flatUp * std::cos(roll) + side0 * std::sin(roll);
    const Vec3 right = glm::cross(ahead, up);
    const float aspect = static_cast<float>(c.width) / static_cast<float>(c.height);
    const glm::mat4 viewProj = glm::perspective(fov, aspect, 0.3f, 1000.0f) * glm::lookAt(eye, eye + ahead, up);
    SkyBackdrop::Grid grid;
    SkyBackdrop::Plan(viewProj, eye, c.width, c.height, c.level, grid);
    ASSERT_EQ(grid.shows.size(), static_cast<std::size_t>(grid.columns * grid.rows)) << c.what;
    EXPECT_EQ(std::min(grid.columns, grid.rows), SkyBackdrop::kShortSide) << c.what;
    // The ray through a point of the screen, from the camera's own frame.
    const float t = std::tan(fov * 0.5f);
    auto height = [&](float x, float y) {
      return glm::normalize(right * (x * t * aspect) + up * (y * t) + ahead).y;
    };
    int hidden = 0;
    for (int r = 0; r < grid.rows; ++r) {
      for (int col = 0; col < grid.columns; ++col) {
        float highest = -2;
        constexpr int kSteps = 6;
        for (int i = 0; i <= kSteps; ++i)
          for (int j = 0; j <= kSteps; ++j)
            highest = std::max(highest, height(-1 + 2 * (col + static_cast<float>(i) / kSteps) / grid.columns,
                                               -1 + 2 * (r + static_cast<float>(j) / kSteps) / grid.rows));
        const bool shows = grid.shows[static_cast<std::size_t>(r * grid.columns + col)];
        if (!shows) {
          ++hidden;
          EXPECT_LT(highest, c.level) << c.what << ": cell " << col << "," << r << " is left out but shows the gradient";
        } else {
          EXPECT_GT(highest, c.level - 0.01f) << c.what << ": cell " << col << "," << r << " is drawn but all ground";
        }
      }
    }
    const float share = static_cast<float>(hidden) / static_cast<float>(grid.shows.size());
    EXPECT_GE(share, c.hiddenMin) << c.what;
    EXPECT_LE(share, c.hiddenMax) << c.what;
  }
}

// The sky meets the fog at the horizon only where their colours are near: over the city by day
// and by night; the desert's sand-coloured fog keeps the blue down to the horizon, where its
// mesas stand against it.
TEST(SkyBackdrop, TheSkyMeetsOnlyAFogOfNearlyItsHorizonColour) {
  struct Case {
    const char* what;
    bool fog;
    kw::Color fogColor, horizon;
    bool meets;
  } cases[] = {
      {"city by day", true, {0.75f, 0.8f, 0.85f, 1}, {0.8f, 0.85f, 0.9f, 1}, true},
      {"city at night", true, {0.05f, 0.06f, 0.12f, 1}, {0.05f, 0.07f, 0.16f, 1}, true},
      {"desert sand under a blue sky", true, {0.92f, 0.8f, 0.62f, 1}, {0.8f, 0.85f, 0.9f, 1}, false},
      {"no fog", false, {0.75f, 0.8f, 0.85f, 1}, {0.8f, 0.85f, 0.9f, 1}, false},
  };
  for (const Case& c : cases) {
    kw::RenderSettingsData rs;
    rs.fog = c.fog;
    rs.fogColor = c.fogColor;
    rs.skyBottom = c.horizon;
    EXPECT_EQ(SkyBackdrop::FogSky(rs) > 0, c.meets) << c.what;
    // The grid leaves out what is its ground colour for sure: under the horizon where the sky
    // meets the fog, a little further down where it fades into it.
    EXPECT_FLOAT_EQ(SkyBackdrop::GroundLevel(rs), c.meets ? 0.0f : -0.08f) << c.what;
  }
}
