#pragma once
// Where the level controller offers the app-open ad on the first load after launch. The ad
// service installs its "show if ready" handler for the run; without one the offer is skipped, so
// the frame runs with no ad service at all (tests, a stripped build).
#include <functional>

class AppOpenAdOffer {
 public:
  static void Install(std::function<void()> showAdIfReady);
  static bool IsInstalled();
  // Calls the installed handler; does nothing when there is none.
  static void ShowAdIfReady();
};
