#include "desktop/Desktop.h"

#include "desktop/DesktopSession.h"
#include "engine_api/World.h"

namespace kw {

int RunDesktop(World& world, const DesktopOptions& options) {
  return RunDesktop(world, options, nullptr);
}

int RunDesktop(World& world, const DesktopOptions& options, DesktopStats* stats) {
  desktop::DesktopSession session(world, options);
  int result = session.Open();
  if (result == 0) {
    while (session.Step()) {
    }
    if (!options.screenshotPath.empty() && !session.stats().screenshotWritten) result = 4;
    if (session.failure() != 0) result = session.failure();
  }
  if (stats) *stats = session.stats();
  return result;
}

int RunErrorWindow(const std::string& message, const DesktopOptions& options) {
  // No game to run: an empty world carries the window's frame loop.
  World bare;
  bare.MakeCurrent();
  DesktopOptions o = options;
  o.windowStatePath.clear();  // this window is not the player's to remember
  desktop::DesktopSession session(bare, o);
  if (const int rc = session.Open()) return rc;
  session.ShowError(message);
  while (session.Step()) {
  }
  return 0;
}

}  // namespace kw
