/*
 * Brings up event analytics and then remote configuration as a chain of callbacks: dependency
 * check, data collection, default values, fetch, activation, reading. The two ad flags, the
 * settled mark and the notification live in the world's statics, so other code reads them without
 * holding the component. Branches that end the chain early still set the settled mark, because the
 * first level waits on it.
 */
#include "services/firebasecall.h"

#include "engine_api/Debug.h"
#include "engine_api/World.h"
#include "engine_api/services/RemoteConfig.h"
#include "frame/FirstLoadGate.h"
#include "services/RemoteKeys.h"
#include "services/ServiceAccess.h"

namespace {
// Both flags start false and are written only by ReadRemoteValues in this code, so a run without
// remote values reports both kinds of ad as not allowed.
struct Statics {
  bool isShowMidLevelAds = false;
  bool isShowAppOpen = false;
  bool remoteSettled = false;
  kw::Event<> onRemoteValueFetched;
};
Statics& S() { return kw::World::Current().Statics<Statics>(); }
void SettleRemote() { S().remoteSettled = true; }
}  // namespace

bool& firebasecall::isShowMidLevelAds() { return S().isShowMidLevelAds; }
bool& firebasecall::isShowAppOpen() { return S().isShowAppOpen; }
kw::Event<>& firebasecall::onRemoteValueFetched() { return S().onRemoteValueFetched; }
bool firebasecall::remoteSettled() { return S().remoteSettled; }

void firebasecall::Awake() {
  // A second copy of the start scene brings a second front; only the first one runs the service,
  // so the remote values are fetched once per run.
  if (!ClaimFirst()) return;
  world().DontDestroyOnLoad(&gameObject());
  // The first level waits behind the loading panel for the remote values (they decide its ads),
  // however the fetch ends.
  FirstLoadGate::Add([] { return S().remoteSettled; });
  auto& analytics = svc::Get().analytics;
  if (!analytics) {
    // A missing service takes the same path as a failed check, which settles the remote values and
    // lets the first level through.
    OnDependencies(kw::DependencyStatus::UnavailableMissing);
    return;
  }
  // The answer may arrive after this object is gone, so the callback holds a reference and tests
  // it before use. The later callbacks do the same.
  kw::Ref<firebasecall> self(this);
  analytics->CheckAndFixDependencies([self](kw::DependencyStatus status) {
    if (self) self->OnDependencies(status);
  });
}

void firebasecall::OnDependencies(kw::DependencyStatus status) {
  dependencyStatus = kw::DependencyStatusName(status);
  if (status != kw::DependencyStatus::Available) {
    kw::Debug::LogError("Could not resolve all analytics dependencies: " + dependencyStatus);
    SettleRemote();
    return;
  }
  auto& analytics = svc::Get().analytics;
  kw::Debug::Log("Enabling data collection.");
  analytics->SetAnalyticsCollectionEnabled(true);
  kw::Debug::Log("Set user properties.");
  analytics->SetUserProperty("sign_up_method", "Google");
  // Events pass from here on; they do not wait for the remote values.
  firebaseInitialized = true;
  SetupRemoteConfig();
}

void firebasecall::Event(const std::string& name) {
  // The log line shows whether the event can be sent: before the service is ready, an event named
  // x logs "False x" and goes no further. The two overloads below drop early events without a log
  // line.
  kw::Debug::Log(std::string(firebaseInitialized ? "True" : "False") + " " + name);
  if (!firebaseInitialized) return;
  if (auto& a = svc::Get().analytics) a->LogEvent(name);
}

void firebasecall::Event(const std::string& name, const std::string& parameterName,
                         const std::string& parameterValue) {
  if (!firebaseInitialized) return;
  if (auto& a = svc::Get().analytics) a->LogEvent(name, {{parameterName, parameterValue}});
}

void firebasecall::Event(const std::string& name,
                         const std::vector<kw::AnalyticsParameter>& parameters) {
  if (!firebaseInitialized) return;
  if (auto& a = svc::Get().analytics) a->LogEvent(name, parameters);
}

void firebasecall::SetupRemoteConfig() {
  auto& remote = svc::Get().remoteConfig;
  if (!remote) {
    SettleRemote();
    return;
  }
  kw::Ref<firebasecall> self(this);
  // The fetch is started from the completion of SetDefaults, so the default is in place before any
  // fetched value can arrive.
  remote->SetDefaults({{RemoteKeys::SlowAI, false}}, [self] {
    if (!self) return;
    auto& r = svc::Get().remoteConfig;
    kw::Debug::Log("Fetching data...");
    r->Fetch(0.0, [self](kw::FetchTaskOutcome outcome) {
      if (self) self->OnFetchDone(outcome);
    });
  });
}

// The outcome is used for the log alone. What happens next depends on the status in Info(), so a
// fetch reported as completed but with a failed status still settles without activation.
void firebasecall::OnFetchDone(kw::FetchTaskOutcome outcome) {
  switch (outcome) {
    case kw::FetchTaskOutcome::Canceled: kw::Debug::Log("Fetch canceled."); break;
    case kw::FetchTaskOutcome::Faulted: kw::Debug::Log("Fetch encountered an error."); break;
    case kw::FetchTaskOutcome::Completed: kw::Debug::Log("Fetch completed successfully!"); break;
  }
  auto& remote = svc::Get().remoteConfig;
  const kw::RemoteConfigInfo info = remote->Info();
  // Only a success goes on to the activation; every other end of the fetch is final for the run.
  if (info.lastFetchStatus != kw::LastFetchStatus::Success) SettleRemote();
  switch (info.lastFetchStatus) {
    case kw::LastFetchStatus::Success: {
      kw::Ref<firebasecall> self(this);
      // Fetched values take effect through activation, so they are read in its callback. The
      // settled mark also waits until then; setting it earlier would let the first level start
      // with the old flags.
      remote->Activate([self] {
        if (!self) return;
        const auto fetched = svc::Get().remoteConfig->Info();
        kw::Debug::Log("Remote data loaded and ready (last fetch time " + fetched.fetchTime +
                       ").");
        self->ReadRemoteValues();
      });
      break;
    }
    case kw::LastFetchStatus::Failure:
      switch (info.lastFetchFailureReason) {
        case kw::FetchFailureReason::Throttled:
          kw::Debug::Log("Fetch throttled until " + info.throttledEndTime);
          break;
        case kw::FetchFailureReason::Error:
          kw::Debug::Log("Fetch failed for unknown reason");
          break;
        case kw::FetchFailureReason::Invalid: break;
      }
      break;
    case kw::LastFetchStatus::Pending: kw::Debug::Log("Latest Fetch call still pending."); break;
  }
}

void firebasecall::ReadRemoteValues() {
  auto& remote = svc::Get().remoteConfig;
  isShowMidLevelAds() = remote->GetBool(RemoteKeys::ShowMidLevelAds);
  isShowAppOpen() = remote->GetBool(RemoteKeys::ShowAppOpen);
  // The flags are written first, then the settled mark, then the notification, so a listener finds
  // both flags and the mark up to date.
  SettleRemote();
  onRemoteValueFetched().Invoke();
}
