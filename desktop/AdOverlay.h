#pragma once
// The simulated ads as a player sees them. The full-screen ad: a cover over the whole game with
// the ad's network and format, a countdown, and a close button once the ad offers one; the close
// button is the only thing the cover lets a click reach (or a key: Esc, Enter, Space; a pad's A,
// B, Start). The banner: a strip at the bottom centre (320 x 50 of a phone's points, scaled with
// the screen's short side) with a test-ad chip, drawn while the ad stand-in has it shown and
// loaded; a press that starts on it is the banner's click and never reaches the game, every
// other press does.
#include <memory>
#include <optional>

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

  // Where the banner sits on a screen of this size.
  static Rect BannerRect(float width, float height);
  // The banner's place while it shows (and no full-screen ad covers it), else nothing.
  static std::optional<Rect> BannerArea(const std::shared_ptr<AdScreen>& screen, float width,
                                        float height);
  // Draws the banner while it shows; under the full-screen ad, which covers it.
  void DrawBanner(ImDrawList& list, const std::shared_ptr<AdScreen>& screen, float width,
                  float height);

 private:
  const FontBank& fonts_;
};

}  // namespace kw::desktop
