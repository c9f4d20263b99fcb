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
  // or context, 3: the renderer would not start), with the reason logged. Look tables that
  // cannot load are shown on the error card instead, and failure() says 3.
  int Open();
  // Runs one frame: events, the world's frame (drawn in its render phase), present. False once
  // the session should end (window closed, the game quit, the frame count reached).
  bool Step();
  // Shows why the game cannot go on in place of the game, until the player quits; Step then
  // returns false. A scene that could not be built (`Application::fatalError`) shows its reason
  // this way by itself. A later message replaces an earlier one (the caller's is the cause).
  void ShowError(const std::string& message);
  // The window's own reason the game could not go on (3: the look tables), 0 when none.
  int failure() const;
  // Stats so far; the means are over every frame stepped.
  DesktopStats stats() const;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace kw::desktop
