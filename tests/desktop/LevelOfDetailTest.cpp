// What the window leaves undrawn or draws plainer because nobody could see the difference: the
// pictures later cameras wipe, cars and scenery far from the camera.
#include <gtest/gtest.h>

#include <vector>

#include "desktop/ShownCameras.h"

using namespace kw::desktop;
using kw::Vec4;

TEST(ShownCameras, APictureWipedByALaterCameraIsNotDrawn) {
  const Vec4 whole{0, 0, 1, 1}, left{0, 0, 0.5f, 1}, inset{0.7f, 0.05f, 0.25f, 0.25f};
  struct Case {
    const char* what;
    std::vector<CameraView> cameras;
    std::vector<bool> shown;
  } cases[] = {
      {"one camera", {{whole, true}}, {true}},
      {"the pull-over stage's camera under the road camera", {{whole, true}, {whole, true}}, {false, true}},
      {"a later camera that keeps the picture (depth only)", {{whole, true}, {whole, false}}, {true, true}},
      {"a later camera over half the screen", {{whole, true}, {left, true}}, {true, true}},
      {"a mirror inset under a full camera", {{inset, true}, {whole, true}}, {false, true}},
      {"a full camera under a mirror inset", {{whole, true}, {inset, true}}, {true, true}},
      {"wiped by the last of three", {{whole, true}, {inset, false}, {whole, true}}, {false, false, true}},
  };
  for (const Case& c : cases) EXPECT_EQ(ShownCameras(c.cameras, 1280, 720), c.shown) << c.what;
}
