/*
 * Collects checks per world and polls them on demand, stopping at the first that fails.
 */
#include "frame/FirstLoadGate.h"

#include <vector>

#include "engine_api/World.h"

namespace {
struct GateChecks {
  std::vector<std::function<bool()>> settled;
};
GateChecks& Checks() { return kw::World::Current().Statics<GateChecks>(); }
}  // namespace

void FirstLoadGate::Add(std::function<bool()> settled) {
  if (settled) Checks().settled.push_back(std::move(settled));
}

bool FirstLoadGate::Settled() {
  const auto& checks = Checks().settled;
  // Without this, an empty list would pass the loop and count as settled.
  if (checks.empty()) return false;
  for (const auto& check : checks)
    if (!check()) return false;
  return true;
}
