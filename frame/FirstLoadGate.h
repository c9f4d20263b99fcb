#pragma once
// What the first load after launch waits for behind its loading panel: each service the first
// level relies on (the remote values decide its ads; the ad SDK must be up for the level's
// banner) adds a check that says when it has settled, however it ended (answered, failed, or
// never to answer in this run). The level controller holds the panel until every check passes,
// and never longer than its loadingDelayTime, so a service that hangs cannot keep the player on
// the loading panel. With no check added the hold is the whole loadingDelayTime (the frame with
// no services: tests, a stripped build).
#include <functional>

class FirstLoadGate {
 public:
  static void Add(std::function<bool()> settled);
  // True once every added check passes; false while one does not, or when none was added.
  static bool Settled();
};
