/*
 * Plays an ad-mediation SDK with random but seeded outcomes. Load answers arrive later through the
 * pump, and the stage reports the reward and the close of a shown ad. Full-screen units go round
 * from idle through loading, ready and showing back to idle; banners live in a map of their own
 * and earn when they are both loaded and visible. InitializeSdk must have completed before loads,
 * shows or banner creation take effect, and delayed callbacks check a liveness token because they
 * hold a raw pointer to this object.
 */
#include "platform/SimulatedMediationSdk.h"

#include "engine_api/Debug.h"
#include "platform/ServicePump.h"

namespace kwp {

namespace {
// How long the SDK takes to start, in real time. The first level waits for it behind the loading
// panel (its banner needs the SDK), so this adds to the time to the menu.
constexpr double kInitSeconds = 0.05;

// These lower-case names are the keys for the configuration and the script, and the format in the
// stage record; SdkFormatName gives the spelling that listeners receive.
const char* FormatKey(kw::MediatedFormat f) {
  switch (f) {
    case kw::MediatedFormat::Banner: return "banner";
    case kw::MediatedFormat::Interstitial: return "interstitial";
    case kw::MediatedFormat::Rewarded: return "rewarded";
    case kw::MediatedFormat::AppOpen: return "appopen";
  }
  return "interstitial";
}
const char* SdkFormatName(kw::MediatedFormat f) {
  switch (f) {
    case kw::MediatedFormat::Banner: return "BANNER";
    case kw::MediatedFormat::Interstitial: return "INTER";
    case kw::MediatedFormat::Rewarded: return "REWARDED";
    case kw::MediatedFormat::AppOpen: return "APPOPEN";
  }
  return "INTER";
}
}  // namespace

SimulatedMediationSdk::SimulatedMediationSdk(AdSimConfig config, std::shared_ptr<AdStage> stage,
                                             ServicePump& pump,
                                             std::shared_ptr<kw::Reachability> reachability,
                                             std::uint64_t seed)
    : config_(std::move(config)),
      stage_(std::move(stage)),
      pump_(pump),
      reachability_(std::move(reachability)),
      rng_(seed) {}

bool SimulatedMediationSdk::Online() const {
  return !reachability_ ||
         reachability_->internetReachability() != kw::NetworkReachability::NotReachable;
}

double SimulatedMediationSdk::Draw() { return std::uniform_real_distribution<double>(0, 1)(rng_); }

AdProfile SimulatedMediationSdk::ProfileFor(kw::MediatedFormat format) const {
  return config_.For("mediation", FormatKey(format));
}

kw::MediatedAdInfo SimulatedMediationSdk::InfoFor(kw::MediatedFormat format,
                                                  const std::string& adUnitId) const {
  const AdProfile p = ProfileFor(format);
  kw::MediatedAdInfo info;
  info.adUnitIdentifier = adUnitId;
  info.adFormat = SdkFormatName(format);
  info.networkName = p.network;
  info.revenue = p.revenue;
  return info;
}

void SimulatedMediationSdk::InitializeSdk() {
  // The second flag covers the wait for the pump, so repeated calls raise OnSdkInitialized once.
  if (initialized_ || initializing_) return;
  initializing_ = true;
  std::weak_ptr<bool> alive = alive_;
  // Starting the SDK is local work; the ads it then loads take their network latency.
  pump_.Post(kInitSeconds, [this, alive] {
    if (alive.expired()) return;
    // State changes before the event, so a listener can start loading from inside it.
    initialized_ = true;
    initializing_ = false;
    OnSdkInitialized.Invoke();
  });
}

void SimulatedMediationSdk::LoadAd(kw::MediatedFormat format, const std::string& adUnitId) {
  if (!initialized_) return;
  Unit& unit = units_[{format, adUnitId}];
  // Counts requests, including those ignored just below because the unit is busy.
  ++unit.loads;
  if (unit.state != UnitState::Idle) return;  // already loading, loaded or on screen
  unit.state = UnitState::Loading;
  const AdProfile p = ProfileFor(format);
  // A range of 0.5 to 2 with a draw of 0.5 gives 0.5 + 1.5 * 0.5 = 1.25 seconds.
  const double latency = p.latencyMin + (p.latencyMax - p.latencyMin) * Draw();
  bool filled = Draw() < p.fill;
  // Scales the draw to an index: 3 codes and a draw of 0.5 give 1.5, cut to 1, the second code.
  // The modulo keeps the index inside even if the draw rounds up to 1, and the list must not be
  // empty.
  int error = p.errors[static_cast<std::size_t>(Draw() * p.errors.size()) % p.errors.size()];
  // A scripted outcome replaces the draw (the draws still happen, so the rest of a seeded run
  // stays as it was).
  if (auto scripted = config_.script->Next("mediation", FormatKey(format))) {
    filled = scripted->fill;
    error = scripted->fill ? error : scripted->code;
  }
  std::weak_ptr<bool> alive = alive_;
  pump_.Post(latency, [this, alive, format, adUnitId, filled, error] {
    if (alive.expired()) return;
    Unit& u = units_[{format, adUnitId}];
    if (u.state != UnitState::Loading) return;
    // Reachability is judged when the answer arrives: a connection lost mid-load fails it.
    if (!Online()) {
      // Idle comes before the event so that a listener can ask for the next load at once; while
      // still Loading, LoadAd would ignore it.
      u.state = UnitState::Idle;
      OnAdLoadFailed.Invoke(format, adUnitId, kNoNetworkError);
    } else if (filled) {
      u.state = UnitState::Ready;
      OnAdLoaded.Invoke(format, InfoFor(format, adUnitId));
    } else {
      u.state = UnitState::Idle;
      OnAdLoadFailed.Invoke(format, adUnitId, error);
    }
  });
}

bool SimulatedMediationSdk::IsAdReady(kw::MediatedFormat format,
                                      const std::string& adUnitId) const {
  if (!initialized_) return false;
  auto it = units_.find({format, adUnitId});
  return it != units_.end() && it->second.state == UnitState::Ready;
}

void SimulatedMediationSdk::ShowAd(kw::MediatedFormat format, const std::string& adUnitId) {
  if (!IsAdReady(format, adUnitId)) {
    kw::Debug::LogWarning("Mediation: no ad ready to show for " + adUnitId);
    return;
  }
  Unit& unit = units_[{format, adUnitId}];
  const kw::MediatedAdInfo info = InfoFor(format, adUnitId);
  const AdProfile p = ProfileFor(format);
  // A busy stage short-circuits the draw. Either way the loaded ad is used up, and the unit must
  // load again before another show.
  if (stage_->busy() || Draw() < p.displayFail) {
    unit.state = UnitState::Idle;
    OnAdDisplayFailed.Invoke(format, info, stage_->busy() ? kAlreadyShowingError
                                                          : kDisplayFailedError);
    return;
  }
  // While Showing, the unit refuses both a load and a second show; the stage's closing callback
  // below releases it.
  unit.state = UnitState::Showing;
  kw::AdOnScreen record;
  record.source = "mediation";
  record.format = FormatKey(format);
  record.network = info.networkName;
  record.adUnitId = adUnitId;
  std::weak_ptr<bool> alive = alive_;
  stage_->Present(
      record, p.duration,
      [this, alive, format, info] {
        if (!alive.expired() && format == kw::MediatedFormat::Rewarded)
          OnAdReceivedReward.Invoke(info);
      },
      [this, alive, format, adUnitId, info](bool) {
        if (alive.expired()) return;
        // Released before OnAdHidden, so a listener can load the next ad from it.
        units_[{format, adUnitId}].state = UnitState::Idle;
        OnAdHidden.Invoke(format, info);
      });
  // As on a phone, the display and its revenue are reported after the show call has returned.
  pump_.Post(0.0, [this, alive, format, info] {
    if (alive.expired()) return;
    OnAdDisplayed.Invoke(format, info);
    OnAdRevenuePaid.Invoke(format, info);
  });
}

void SimulatedMediationSdk::CreateBanner(const std::string& adUnitId, kw::BannerPosition) {
  if (!initialized_) return;
  // The entry may exist already with only extras or a colour set, so the created flag, not its
  // presence, tells whether a load was started.
  Banner& b = banners_[adUnitId];
  // The flag is not cleared again, so an ad unit gets a single banner load, whatever its outcome.
  if (b.created) return;
  b.created = true;
  const AdProfile p = ProfileFor(kw::MediatedFormat::Banner);
  const double latency = p.latencyMin + (p.latencyMax - p.latencyMin) * Draw();
  bool filled = Draw() < p.fill;
  // Banners use the first listed code and draw only twice, for latency and fill.
  int error = p.errors.front();
  if (auto scripted = config_.script->Next("mediation", "banner")) {
    filled = scripted->fill;
    error = scripted->fill ? error : scripted->code;
  }
  std::weak_ptr<bool> alive = alive_;
  // A tap on the strip is the banner's click, as the network reports it; a test ad opens nothing.
  stage_->SetBannerClick([this, alive, adUnitId] {
    if (alive.expired()) return;
    kw::Debug::Log("Mediation: banner " + adUnitId + " clicked (a test ad: nothing opens)");
    OnAdClicked.Invoke(kw::MediatedFormat::Banner, InfoFor(kw::MediatedFormat::Banner, adUnitId));
  });
  pump_.Post(latency, [this, alive, adUnitId, filled, error] {
    if (alive.expired()) return;
    if (!filled || !Online()) {
      OnAdLoadFailed.Invoke(kw::MediatedFormat::Banner, adUnitId,
                            Online() ? error : kNoNetworkError);
      return;
    }
    banners_[adUnitId].loaded = true;
    OnAdLoaded.Invoke(kw::MediatedFormat::Banner, InfoFor(kw::MediatedFormat::Banner, adUnitId));
    // Covers a show that came before the load. If a listener already showed the banner during
    // OnAdLoaded, the paid flag stops a second payment.
    PayBannerIfShown(adUnitId);
  });
}

void SimulatedMediationSdk::SetBannerExtraParameter(const std::string& adUnitId,
                                                    const std::string& key,
                                                    const std::string& value) {
  banners_[adUnitId].extras[key] = value;
}

void SimulatedMediationSdk::SetBannerBackgroundColor(const std::string& adUnitId,
                                                     kw::Color color) {
  banners_[adUnitId].background = color;
}

void SimulatedMediationSdk::ShowBanner(const std::string& adUnitId) {
  auto it = banners_.find(adUnitId);
  if (it == banners_.end() || !it->second.created) return;  // never created: no effect
  // A show of the banner already on screen displays nothing new, so it earns nothing; a banner
  // that was hidden and comes back is a new impression.
  if (it->second.visible) return;
  it->second.visible = true;
  // Opens a new impression: load, show, hide and show again pays twice, while two shows in a row
  // pay once.
  it->second.paid = false;
  PayBannerIfShown(adUnitId);
}

// Reached from both the load answer and ShowBanner; whichever completes the pair of loaded and
// visible puts the banner on stage and pays.
void SimulatedMediationSdk::PayBannerIfShown(const std::string& adUnitId) {
  Banner& b = banners_[adUnitId];
  if (!b.visible || !b.loaded) return;
  stage_->SetBanner(ProfileFor(kw::MediatedFormat::Banner).network, true);
  if (b.paid) return;
  b.paid = true;
  OnAdRevenuePaid.Invoke(kw::MediatedFormat::Banner, InfoFor(kw::MediatedFormat::Banner, adUnitId));
}

void SimulatedMediationSdk::HideBanner(const std::string& adUnitId) {
  auto it = banners_.find(adUnitId);
  if (it == banners_.end()) return;
  it->second.visible = false;
  stage_->SetBanner(stage_->bannerNetwork(), false);
}

void SimulatedMediationSdk::ShowMediationDebugger() {
  kw::Debug::Log(std::string("Mediation debugger: SDK ") +
                 (initialized_ ? "initialized" : "not initialized") +
                 (sdkKey_.empty() ? ", no SDK key" : ", SDK key set"));
  for (const auto& [key, unit] : units_)
    kw::Debug::Log(std::string("  ") + FormatKey(key.first) + " " + key.second + ": " +
                   std::to_string(unit.loads) + " loads");
}

// Sums over the ad units of one format: units with 2 and 3 requests give 5. CreateBanner does not
// touch units_, so its loads are not in the total.
int SimulatedMediationSdk::loadsRequested(kw::MediatedFormat format) const {
  int n = 0;
  for (const auto& [key, unit] : units_)
    if (key.first == format) n += unit.loads;
  return n;
}

}  // namespace kwp
