#pragma once
// The simulated full-screen ad as a player sees it: a cover over the whole game with the ad's
// network and format, a countdown, and a close button once the ad offers one. The close button
// is the only thing the cover lets a click reach (or a key: Esc, Enter, Space; a pad's A, B, Start).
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
  // The close button pressed from the keyboard or a gamepad (the frontend's FrontendActions::
  // closeAd): closes the ad when it offers the button, as a click on it would.
  static bool PressClose(const std::shared_ptr<AdScreen>& screen);
  // Where the close button sits on a screen of this size.
  static Rect CloseButtonRect(float width, float height);

 private:
  const FontBank& fonts_;
};

}  // namespace kw::desktop
