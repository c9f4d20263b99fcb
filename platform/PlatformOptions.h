#pragma once
// Command-line options of the local stand-ins for the outside services (simulated ad networks,
// remote values, reachability, device) and their installation into a world. Documented in
// docs/services.md.
#include <cstdint>
#include <string>

namespace CLI {
class App;
}
namespace kw {
class World;
}

struct PlatformOptions {
  // Simulated ad networks, e.g. "fill=0.8,latency=0.5-2,mediation.rewarded.fill=0,errors=204|-1".
  std::string ads;
  // Remote values, e.g. "Is_Show_Add_Ads=true,Is_Show_AppOpen=false".
  std::string remote;
  // Outcome of each remote fetch in turn, the last repeating: "error,success".
  std::string remoteFetch = "success";
  // The first analytics service reports its dependencies missing at start.
  bool analyticsUnavailable = false;
  // Start without internet reachability (it can be restored during the run by automation).
  bool offline = false;
  // Device memory in MB.
  int memoryMb = 4096;
  // Where the analytics lines and the native preference file go; empty: the default data dir.
  std::string dataDir;
  // Seed of the simulated networks; 0 = derived from the world's seed.
  std::uint64_t seed = 0;
  // Answer of the consent SDK: "notrequired", "required", "error".
  std::string consent = "notrequired";
  // Answer of the store review service: "ok", or an error name.
  std::string review = "ok";
};

void AddPlatformOptions(CLI::App& app, PlatformOptions& options);
// Fills world.services() with the local implementations. Call before the first scene loads.
void InstallPlatformServices(kw::World& world, const PlatformOptions& options);
