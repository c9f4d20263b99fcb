#pragma once
// The full-screen ad that is on screen now, as the desktop frontend draws it (a full-screen
// overlay with a countdown and a close button) and as automation reads and closes it.
#include <optional>
#include <string>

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

class AdScreen {
 public:
  virtual ~AdScreen() = default;
  virtual std::optional<AdOnScreen> Current() const = 0;
  // The player presses the close button. A rewarded ad closed before it has run its course pays
  // nothing. False when no ad is on screen.
  virtual bool Close() = 0;
};

}  // namespace kw
