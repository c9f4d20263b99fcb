#pragma once
// The full-screen ad that is on screen now, as the desktop frontend draws it (a full-screen
// overlay with a countdown and a close button) and as automation reads and closes it; and the
// banner strip at the bottom centre, drawn while it is shown and loaded.
#include <algorithm>
#include <optional>
#include <string>

#include "engine_api/Rect.h"

namespace kw {

struct AdOnScreen {
  std::string source;    // "mediation" or "direct"
  std::string format;    // "interstitial", "rewarded", "appopen"
  std::string network;   // the network that filled it
  std::string adUnitId;
  float secondsLeft = 0; // until the ad has run its course
  bool closable = false; // the close button is offered (rewarded ads: only once earned, or early)
  bool rewardEarned = false;
};

// Where the banner strip sits on a screen of this size, in pixels from the top left: a phone
// banner's 320 by 50 points (a point is 1/360 of the screen's short side), centred on the bottom
// edge. The interface keeps what a player taps out of it, since a touch there is the banner's.
inline Rect BannerStrip(float width, float height) {
  const float dp = std::min(width, height) / 360.0f;
  const float w = std::min(width, 320.0f * dp), h = 50.0f * dp;
  return {(width - w) * 0.5f, height - h, w, h};
}

class AdScreen {
 public:
  virtual ~AdScreen() = default;
  virtual std::optional<AdOnScreen> Current() const = 0;
  // The player presses the close button. A rewarded ad closed before it has run its course pays
  // nothing. False when no ad is on screen.
  virtual bool Close() = 0;

  // The banner at the bottom centre: its network while the game has it shown and an ad has
  // loaded into it, else nothing (hidden, or nothing loaded yet).
  virtual std::optional<std::string> BannerOnScreen() const { return std::nullopt; }
  // The player taps the banner: its network reports the click. False when no banner shows.
  virtual bool ClickBanner() { return false; }
};

}  // namespace kw
