/*
 * Defines the platform's command-line options and turns their values into the services of a world.
 * AddPlatformOptions binds the options to PlatformOptions fields and checks several of them while
 * the command line is read. InstallPlatformServices parses the kept text again, builds the
 * services around one pump, log, ad stage and reachability object, and puts them into the world's
 * service table.
 */
#include "platform/PlatformOptions.h"

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "engine_api/World.h"
#include "engine_api/services/Services.h"
#include "platform/AdSimConfig.h"
#include "platform/AdStage.h"
#include "platform/AnalyticsLog.h"
#include "platform/InstalledPlatform.h"
#include "platform/LocalAttribution.h"
#include "platform/LocalConsent.h"
#include "platform/LocalCustomEvents.h"
#include "platform/LocalDevice.h"
#include "platform/LocalEventAnalytics.h"
#include "platform/LocalNativeBridge.h"
#include "platform/LocalProgression.h"
#include "platform/LocalRemoteConfig.h"
#include "platform/LocalReview.h"
#include "platform/OptionNumbers.h"
#include "platform/ServicePump.h"
#include "platform/SimulatedDirectNetwork.h"
#include "platform/SimulatedMediationSdk.h"

namespace {
// Checks an option's text with the parser that will read it, so a typo is reported by the
// command line with the option's own message instead of failing at installation.
template <class Parse>
CLI::Validator Checked(const char* name, Parse parse) {
  // CLI11 takes an empty result as valid and other text as the error. The parsed value is dropped;
  // the option keeps its text for installation to parse.
  return CLI::Validator(
      [parse](std::string& text) -> std::string {
        try {
          parse(text);
        } catch (const std::exception& e) {
          // The command line puts the option's name in front itself.
          std::string why = e.what();
          // A message such as --remote: "x" is not key=value becomes "x" is not key=value; one
          // without a leading option name is kept whole.
          if (why.rfind("--", 0) == 0 && why.find(": ") != std::string::npos)
            why.erase(0, why.find(": ") + 2);
          return why;
        }
        return {};
      },
      "", name);
}

// Shared by the command line and installation, so both accept the same three answers.
void CheckConsent(const std::string& answer) {
  if (answer != "notrequired" && answer != "required" && answer != "error")
    throw std::invalid_argument("--consent: unknown answer \"" + answer +
                                "\" (notrequired, required, error)");
}
}  // namespace

// The options write into o, so it must live until the command line has been parsed.
void AddPlatformOptions(CLI::App& app, PlatformOptions& o) {
  app.add_option("--ads", o.ads,
                 "Simulated ad networks: [mediation|direct.][banner|interstitial|rewarded|appopen.]"
                 "key=value,... keys fill, latency, errors, revenue, duration, displayfail, "
                 "network; autoclose=0|1, pause=0|1 (see docs/services.md)")
      ->check(Checked("ADS", [](const std::string& t) { kwp::AdSimConfig::Parse(t); }));
  app.add_option("--remote", o.remote,
                 "Remote configuration values, e.g. Is_Show_Add_Ads=true,Is_Show_AppOpen=true")
      ->check(Checked("VALUES", [](const std::string& t) { kwp::LocalRemoteConfig::ParseValues(t); }));
  app.add_option("--remote-fetch", o.remoteFetch,
                 "Outcome of each remote fetch in turn, the last repeating: success, error, "
                 "canceled, throttled, failed, silent, pending (e.g. error,success)")
      ->check(Checked("OUTCOMES", [](const std::string& t) { kwp::LocalRemoteConfig::ParseScenarios(t); }));
  app.add_flag("--analytics-unavailable", o.analyticsUnavailable,
               "The first analytics service fails its dependency check at start");
  app.add_flag("--offline", o.offline, "Start without internet reachability");
  kwp::AddWholeOption(app, "--memory-mb", o.memoryMb, 1, 1 << 24, "Device memory in MB");
  // The type is spelled out because 0 and UINT64_MAX have different types and could not both
  // deduce Int. A minus sign is rejected, not wrapped.
  kwp::AddWholeOption<std::uint64_t>(app, "--service-seed", o.seed, 0, UINT64_MAX,
                                     "Seed of the simulated ad networks (0: fixed default)");
  app.add_option("--consent", o.consent, "Consent answer: notrequired, required, error")
      ->check(Checked("ANSWER", CheckConsent));
  // Has no check, because LocalReview hands an unknown name on as the error.
  app.add_option("--review", o.review, "Store review answer: ok, or an error name");
}

namespace {
// An empty variable counts as unset. With only HOME=/home/u the result is
// /home/u/.local/share/kerbwatch; with neither, it is a folder relative to the working directory.
std::string DefaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    return (std::filesystem::path(xdg) / "kerbwatch").string();
  if (const char* home = std::getenv("HOME"); home && *home)
    return (std::filesystem::path(home) / ".local" / "share" / "kerbwatch").string();
  return "kerbwatch-data";
}
}  // namespace

void InstallPlatformServices(kw::World& world, const PlatformOptions& o) {
  // Parse everything first, so a bad option fails before anything is installed.
  const kwp::AdSimConfig ads = kwp::AdSimConfig::Parse(o.ads);
  auto remoteValues = kwp::LocalRemoteConfig::ParseValues(o.remote);
  auto fetch = kwp::LocalRemoteConfig::ParseScenarios(o.remoteFetch);
  CheckConsent(o.consent);

  const std::string dir = o.dataDir.empty() ? DefaultDataDir() : o.dataDir;
  // With ":memory:" both file paths below are passed as empty text; LocalNativeBridge then keeps
  // its preferences in memory.
  const bool inMemory = o.dataDir == ":memory:";
  // Seed 0 is swapped for the fixed one here, before both networks take their seeds from it.
  const std::uint64_t seed = o.seed == 0 ? 20240601u : o.seed;

  kwp::ServicePump& pump = kwp::PumpOf(world);
  auto& installed = kwp::InstalledOf(world);
  installed.analytics = std::make_shared<kwp::AnalyticsLog>(
      inMemory ? "" : (std::filesystem::path(dir) / "analytics.jsonl").string());
  installed.stage = std::make_shared<kwp::AdStage>(ads.autoClose, ads.pauseApp);
  installed.adScript = ads.script;
  // The same object goes to the remote configuration, both ad networks and the service table, so
  // one SetOnline call reaches them all.
  installed.reachability = std::make_shared<kwp::LocalReachability>(!o.offline);
  installed.native = std::make_shared<kwp::LocalNativeBridge>(
      installed.analytics,
      inMemory ? "" : (std::filesystem::path(dir) / "native_prefs.json").string());
  installed.remote = std::make_shared<kwp::LocalRemoteConfig>(std::move(remoteValues), std::move(fetch),
                                                              pump, installed.reachability);
  installed.review = std::make_shared<kwp::LocalReview>(pump, o.review);
  installed.mediation = std::make_shared<kwp::SimulatedMediationSdk>(
      ads, installed.stage, pump, installed.reachability, seed);
  // A second seed is derived so the two networks do not start from the same number: seed 1 gives
  // 7920. Large seeds wrap, as the type is unsigned.
  installed.direct = std::make_shared<kwp::SimulatedDirectNetwork>(
      ads, installed.stage, pump, installed.reachability, seed * 7919u + 1);

  // The frame callback holds the stage weakly, so it does not keep the stage alive and does
  // nothing once the stage is gone.
  std::weak_ptr<kwp::AdStage> stage = installed.stage;
  pump.EveryFrame([stage](double dt) {
    if (auto s = stage.lock()) s->Tick(dt);
  });

  // The table shares its objects with installed where both name them; consent, analytics and the
  // others created below are handed to the table alone.
  kw::Services& s = world.services();
  s.mediation = installed.mediation;
  s.directAds = installed.direct;
  s.adScreen = installed.stage;
  s.consent = std::make_shared<kwp::LocalConsent>(pump, o.consent);
  // The option changes only the dependency answer; the service is installed either way.
  s.analytics = std::make_shared<kwp::LocalEventAnalytics>(
      installed.analytics, pump,
      o.analyticsUnavailable ? kw::DependencyStatus::UnavailableMissing
                             : kw::DependencyStatus::Available);
  s.remoteConfig = installed.remote;
  s.customEvents = std::make_shared<kwp::LocalCustomEvents>(installed.analytics);
  s.progression = std::make_shared<kwp::LocalProgression>(installed.analytics);
  s.attribution = std::make_shared<kwp::LocalAttribution>(installed.analytics);
  s.review = installed.review;
  s.native = installed.native;
  s.reachability = installed.reachability;
  s.device = std::make_shared<kwp::LocalDeviceInfo>(o.memoryMb);
  s.toast = std::make_shared<kwp::LocalToast>();
}
