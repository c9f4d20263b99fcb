#pragma once
// The simulated full-screen ad as a player sees it: a cover over the whole game with the ad's
// network and format, a countdown, and a close button once the ad offers one. The close button
// is the only thing the cover lets a click reach.
#include <memory>

#include "engine_api/UI.h"

struct ImDrawList;

namespace kw {
class AdScreen;
}

namespace kw::desktop {

class FontBank;

class AdOverlay {
 public:
  explicit AdOverlay(const FontBank& fonts) : fonts_(fonts) {}
  // Whether an ad covers the screen now.
  bool Showing(const std::shared_ptr<AdScreen>& screen) const;
  void Draw(ImDrawList& list, const std::shared_ptr<AdScreen>& screen, float width, float height);
  // A click at a screen point while the ad shows: closes the ad when it hits the close button.
  bool Click(const std::shared_ptr<AdScreen>& screen, const Vec2& point, float width, float height);
  // Where the close button sits on a screen of this size.
  static Rect CloseButtonRect(float width, float height);

 private:
  const FontBank& fonts_;
};

}  // namespace kw::desktop
