/*
 * Owns the SDL window and its OpenGL context, and paces the frames shown in it. Open must succeed
 * before the size and present calls are of use. Present swaps and, over the first 30 swaps, times
 * whether vsync really blocks; until that is shown, Pace holds frames to the cap. The windowed
 * size and corner are kept aside during full screen, so they can be reported to the session.
 */
#include "desktop/DesktopWindow.h"

#include <algorithm>

#include "desktop/icon/AppIcon.h"

namespace kw::desktop {
namespace {

// A remembered corner is used only if a good part of the title bar lands on a display, so a
// window left on a monitor that is gone does not open where nobody can see it.
bool OnSomeDisplay(int x, int y, int w, int h) {
  // Tests at most 200 by 40 units at the top left corner. With displays starting at x = 0, a
  // window at x = -150 shows 50 of its 200, under the 64 needed, and is refused.
  const SDL_Rect bar{x, y, std::min(w, 200), std::min(h, 40)};
  for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
    SDL_Rect bounds, overlap;
    if (SDL_GetDisplayBounds(i, &bounds) == 0 && SDL_IntersectRect(&bar, &bounds, &overlap) &&
        overlap.w >= std::min(bar.w, 64) && overlap.h >= std::min(bar.h, 16))
      return true;
  }
  return false;
}

}  // namespace

DesktopWindow::~DesktopWindow() {
  // The context goes before its window, and video last. Each step is guarded because Open can fail
  // halfway.
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  if (sdlVideoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool DesktopWindow::Open(const WindowConfig& config) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error_ = std::string("SDL video could not start: ") + SDL_GetError();
    return false;
  }
  sdlVideoStarted_ = true;
  // SDL reads these attributes when it creates the window and context, so they must be set first.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (config.hidden) flags |= SDL_WINDOW_HIDDEN;
  if (config.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  const int w = std::max(config.width, 64), h = std::max(config.height, 64);
  int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
  if (config.x && config.y && OnSomeDisplay(*config.x, *config.y, w, h)) {
    x = *config.x;
    y = *config.y;
  }
  window_ = SDL_CreateWindow(config.title.c_str(), x, y, w, h, flags);
  if (!window_) {
    error_ = std::string("The window could not be created: ") + SDL_GetError();
    return false;
  }
  fullscreen_ = config.fullscreen;
  windowedW_ = w;
  windowedH_ = h;
  if (!fullscreen_) SDL_GetWindowPosition(window_, &windowedX_, &windowedY_);
  // The same picture as the icons installed for the desktop's menus.
  auto icon = AppIconPixels(64);
  // The surface borrows the icon's pixels, so `icon` must live until it is freed; the window keeps
  // its own copy.
  if (SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(icon.data(), 64, 64, 32, 64 * 4,
                                                          SDL_PIXELFORMAT_RGBA32)) {
    SDL_SetWindowIcon(window_, s);
    SDL_FreeSurface(s);
  }
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    error_ = std::string("No OpenGL 3.3 core context: ") + SDL_GetError();
    return false;
  }
  SDL_GL_MakeCurrent(window_, context_);
  // True only if the driver accepted the interval; Present then tests whether swaps really wait.
  vsyncRequested_ = config.vsync && SDL_GL_SetSwapInterval(1) == 0;
  if (!config.vsync) SDL_GL_SetSwapInterval(0);
  frameCap_ = std::max(config.frameCap, 0);
  lastPresent_ = SDL_GetPerformanceCounter();
  return true;
}

int DesktopWindow::pixelWidth() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return w;
}

int DesktopWindow::pixelHeight() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return h;
}

void DesktopWindow::ToggleFullscreen() {
  // Saved before the flag flips, since WindowedGeometry reads the live window only while not in
  // full screen.
  if (!fullscreen_) WindowedGeometry(windowedX_, windowedY_, windowedW_, windowedH_);
  fullscreen_ = !fullscreen_;
  SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void DesktopWindow::WindowedGeometry(int& x, int& y, int& width, int& height) const {
  if (fullscreen_) {
    x = windowedX_, y = windowedY_, width = windowedW_, height = windowedH_;
    return;
  }
  SDL_GetWindowPosition(window_, &x, &y);
  SDL_GetWindowSize(window_, &width, &height);
}

std::string DesktopWindow::videoDriver() const {
  const char* d = SDL_GetCurrentVideoDriver();
  return d ? d : "";
}

void DesktopWindow::SetVSync(bool on) {
  if (!context_) return;
  vsyncRequested_ = on && SDL_GL_SetSwapInterval(1) == 0;
  if (!on) SDL_GL_SetSwapInterval(0);
  // Measured again: until the swaps are seen to wait, the frame cap paces the frames.
  vsyncWorks_ = false;
  presentsMeasured_ = 0;
  presentSeconds_ = 0;
}

void DesktopWindow::Present() {
  const Uint64 before = SDL_GetPerformanceCounter();
  SDL_GL_SwapWindow(window_);
  const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
  if (vsyncRequested_ && presentsMeasured_ < 30) {
    // A swap that blocks for the display shows vsync is real; drivers without a display (Xvfb,
    // offscreen) accept the swap interval and return at once.
    presentSeconds_ += static_cast<double>(SDL_GetPerformanceCounter() - before) / freq;
    // The average swap must exceed 2 ms: 30 swaps taking 0.3 s average 10 ms and pass, while 0.03
    // s averages 1 ms and leaves the cap in charge.
    if (++presentsMeasured_ == 30) vsyncWorks_ = presentSeconds_ / 30.0 > 0.002;
  }
  Pace();
}

void DesktopWindow::Pace() {
  const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
  if (frameCap_ > 0 && !vsyncWorks_) {
    // A cap of 120 gives each frame about 8.3 ms, counted from the end of the previous Pace.
    const double budget = 1.0 / frameCap_;
    for (;;) {
      const double spent = static_cast<double>(SDL_GetPerformanceCounter() - lastPresent_) / freq;
      if (spent >= budget) break;
      const double left = budget - spent;
      // SDL_Delay may oversleep, so it is asked for about 1 ms less than is left, and the last 2
      // ms are spent looping. With 6.5 ms left it sleeps 5.
      if (left > 0.002) SDL_Delay(static_cast<Uint32>((left - 0.001) * 1000.0));
    }
  }
  // Restarts from the present moment, so a late frame is not made up by rushing the next.
  lastPresent_ = SDL_GetPerformanceCounter();
}

}  // namespace kw::desktop
