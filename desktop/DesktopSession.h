#pragma once
// One open window around a world, a frame at a time: RunDesktop loops over Step() until the
// window closes, the game quits or the frame count is reached; benchmarks step it themselves.
#include <memory>
#include <string>

#include "desktop/Desktop.h"

namespace kw::desktop {

class DesktopSession {
 public:
  DesktopSession(World& world, const DesktopOptions& options);
  ~DesktopSession();
  DesktopSession(const DesktopSession&) = delete;
  DesktopSession& operator=(const DesktopSession&) = delete;

  // Opens the window, the GL renderer and the audio device. Non-zero on failure (2: no window
  // or context, 3: the renderer would not start), with the reason logged.
  int Open();
  // Runs one frame: events, the world's frame (drawn in its render phase), present. False once
  // the session should end (window closed, the game quit, the frame count reached).
  bool Step();
  // Shows why the game cannot go on in place of the game, until the player quits; Step then
  // returns false. A scene that could not be built (`Application::fatalError`) shows its reason
  // this way by itself.
  void ShowError(const std::string& message);
  // Stats so far; the means are over every frame stepped.
  DesktopStats stats() const;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace kw::desktop
