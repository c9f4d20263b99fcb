#include "desktop/Desktop.h"

#include "desktop/DesktopSession.h"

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
  }
  if (stats) *stats = session.stats();
  return result;
}

}  // namespace kw
