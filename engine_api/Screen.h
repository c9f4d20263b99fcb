#pragma once
// The screen the game draws on: its size in pixels (720x1280 headless; the window's size
// otherwise) and refresh rate, as the frontend sets them.

namespace kw {

class Screen {
 public:
  static int width();
  static int height();
  static void SetSize(int width, int height);  // set by the frontend; headless 720x1280
  static int refreshRate();
  static void SetRefreshRate(int hz);  // set by the frontend from the display; headless 60
};

}  // namespace kw
