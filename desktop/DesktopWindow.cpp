#include "desktop/DesktopWindow.h"

#include <algorithm>

#include "desktop/icon/AppIcon.h"

namespace kw::desktop {

DesktopWindow::~DesktopWindow() {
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
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (config.hidden) flags |= SDL_WINDOW_HIDDEN;
  if (config.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             std::max(config.width, 64), std::max(config.height, 64), flags);
  if (!window_) {
    error_ = std::string("The window could not be created: ") + SDL_GetError();
    return false;
  }
  fullscreen_ = config.fullscreen;
  // The same picture as the icons installed for the desktop's menus.
  auto icon = AppIconPixels(64);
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
  fullscreen_ = !fullscreen_;
  SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

std::string DesktopWindow::videoDriver() const {
  const char* d = SDL_GetCurrentVideoDriver();
  return d ? d : "";
}

void DesktopWindow::Present() {
  const Uint64 before = SDL_GetPerformanceCounter();
  SDL_GL_SwapWindow(window_);
  const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
  if (vsyncRequested_ && presentsMeasured_ < 30) {
    // A swap that blocks for the display shows vsync is real; drivers without a display (Xvfb,
    // offscreen) accept the swap interval and return at once.
    presentSeconds_ += static_cast<double>(SDL_GetPerformanceCounter() - before) / freq;
    if (++presentsMeasured_ == 30) vsyncWorks_ = presentSeconds_ / 30.0 > 0.002;
  }
  Pace();
}

void DesktopWindow::Pace() {
  const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
  if (frameCap_ > 0 && !vsyncWorks_) {
    const double budget = 1.0 / frameCap_;
    for (;;) {
      const double spent = static_cast<double>(SDL_GetPerformanceCounter() - lastPresent_) / freq;
      if (spent >= budget) break;
      const double left = budget - spent;
      if (left > 0.002) SDL_Delay(static_cast<Uint32>((left - 0.001) * 1000.0));
    }
  }
  lastPresent_ = SDL_GetPerformanceCounter();
}

}  // namespace kw::desktop
