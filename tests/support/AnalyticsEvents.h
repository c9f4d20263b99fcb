#pragma once
// The event names the first analytics service received since a mark, in order, for tests that
// play the real game with the local services installed.
#include <string>
#include <vector>

#include "engine_api/World.h"
#include "platform/AnalyticsLog.h"
#include "platform/InstalledPlatform.h"

inline std::vector<std::string> AnalyticsEvents(kw::World& world, std::size_t since) {
  std::vector<std::string> out;
  for (auto& l : kwp::InstalledOf(world).analytics->Since(since))
    if (l["service"] == "events") out.push_back(l["event"]);
  return out;
}
