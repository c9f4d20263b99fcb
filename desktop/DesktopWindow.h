#pragma once
// The SDL2 window and its OpenGL 3.3 core context: created resizable and windowed (or borderless
// full screen), F11 switches between the two, and the frame pacing (vsync where the driver really
// has it, a frame cap where it does not, as under Xvfb or the offscreen driver).
#include <SDL2/SDL.h>

#include <optional>
#include <string>

namespace kw::desktop {

struct WindowConfig {
  int width = 1280;
  int height = 720;
  // Top-left corner; absent, or off every display (a monitor since unplugged), = centred.
  std::optional<int> x;
  std::optional<int> y;
  bool fullscreen = false;
  bool vsync = true;
  int frameCap = 120;
  bool hidden = false;
  std::string title = "Kerbwatch";
};

class DesktopWindow {
 public:
  DesktopWindow() = default;
  ~DesktopWindow();
  DesktopWindow(const DesktopWindow&) = delete;
  DesktopWindow& operator=(const DesktopWindow&) = delete;

  // False with `error()` set when SDL video, the window or the context cannot be had.
  bool Open(const WindowConfig& config);
  const std::string& error() const { return error_; }

  SDL_Window* sdl() const { return window_; }
  // The drawable size in pixels (what GL draws into and what the UI lays out against).
  int pixelWidth() const;
  int pixelHeight() const;
  bool fullscreen() const { return fullscreen_; }
  void ToggleFullscreen();
  // The window's size and position as a window (in full screen: as it was before), in screen
  // coordinates, for remembering it at close.
  void WindowedGeometry(int& x, int& y, int& width, int& height) const;
  std::string videoDriver() const;

  // Switches vsync while the window is open (the settings panel's switch); the frame cap takes
  // over where the driver has no real vsync.
  void SetVSync(bool on);
  bool vsyncRequested() const { return vsyncRequested_; }

  // Presents the frame and waits out the rest of the frame budget when vsync is not doing it.
  void Present();

 private:
  void Pace();
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  bool fullscreen_ = false;
  int windowedX_ = 0, windowedY_ = 0, windowedW_ = 0, windowedH_ = 0;
  bool vsyncRequested_ = false;
  bool vsyncWorks_ = false;
  int frameCap_ = 0;
  Uint64 lastPresent_ = 0;
  // Vsync is trusted only once presents are seen to take about a refresh interval.
  int presentsMeasured_ = 0;
  double presentSeconds_ = 0;
  std::string error_;
  bool sdlVideoStarted_ = false;
};

}  // namespace kw::desktop
