/*
 * Marks each camera as shown or hidden by turning viewports into whole-pixel rectangles and
 * testing each against those of the colour-clearing cameras drawn after it.
 */
#include "desktop/ShownCameras.h"

#include <algorithm>
#include <cmath>

namespace kw::desktop {

PixelRect PixelRect::Of(const Vec4& v, int windowWidth, int windowHeight) {
  PixelRect r;
  r.x = static_cast<int>(std::lround(v.x * static_cast<float>(windowWidth)));
  r.width = std::max(1, static_cast<int>(std::lround(v.z * static_cast<float>(windowWidth))));
  r.height = std::max(1, static_cast<int>(std::lround(v.w * static_cast<float>(windowHeight))));
  // Flips y from the top left to GL's bottom left: in a 720-high window, y 0 with height 0.5 gives
  // 720 - 0 - 360 = 360, the upper half.
  r.y = windowHeight - static_cast<int>(std::lround(v.y * static_cast<float>(windowHeight))) - r.height;
  return r;
}

bool PixelRect::Contains(const PixelRect& o) const {
  // Shared edges count as inside, so two equal rectangles contain each other.
  return x <= o.x && y <= o.y && x + width >= o.x + o.width && y + height >= o.y + o.height;
}

std::vector<bool> ShownCameras(const std::vector<CameraView>& inOrder, int windowWidth, int windowHeight) {
  std::vector<bool> shown(inOrder.size(), true);
  for (std::size_t i = 0; i < inOrder.size(); ++i) {
    const PixelRect mine = PixelRect::Of(inOrder[i].viewport, windowWidth, windowHeight);
    for (std::size_t later = i + 1; later < inOrder.size(); ++later) {
      // One later camera must cover the whole rectangle; two that cover it only together leave it
      // shown.
      if (inOrder[later].clearsColour &&
          PixelRect::Of(inOrder[later].viewport, windowWidth, windowHeight).Contains(mine)) {
        shown[i] = false;
        break;
      }
    }
  }
  return shown;
}

}  // namespace kw::desktop
