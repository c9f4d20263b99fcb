#pragma once
// Which cameras' pictures can show this frame. Cameras draw lowest depth first; one that clears
// colour and depth over the whole of an earlier camera's part of the screen wipes that picture
// before anyone sees it, so drawing it is wasted work (the pull-over stage's camera stands ready
// under the road camera all through a patrol, and would cost a full sky and its own scenery each
// frame). A camera that only clears depth keeps what is under it, so it hides nothing.
#include <vector>

#include "engine_api/Math.h"

namespace kw::desktop {

// A camera's part of the window in pixels, rounded as the renderer sets its viewport.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
  static PixelRect Of(const Vec4& viewport, int windowWidth, int windowHeight);
  bool Contains(const PixelRect& o) const;
};

struct CameraView {
  Vec4 viewport{0, 0, 1, 1};  // 0..1 of the window, x and y from the top left
  bool clearsColour = true;   // false: draws over what the earlier cameras left
};

// For cameras in drawing order: whether each one's picture survives the cameras after it.
std::vector<bool> ShownCameras(const std::vector<CameraView>& inOrder, int windowWidth, int windowHeight);

}  // namespace kw::desktop
