/*
 * Carries one direct ad from load to close. Load fixes the outcome at the call from draws or a
 * script, and the pump delivers it after the latency; Show hands the ad to the shared stage, whose
 * callbacks raise the reward and the close. The delayed callbacks hold weak pointers, so an ad
 * that is gone or destroyed stays silent.
 */
#include "platform/SimulatedDirectAd.h"

#include <cmath>

#include "platform/ServicePump.h"
#include "platform/SimulatedDirectNetwork.h"

namespace kwp {

void SimulatedDirectAd::Load() {
  // A failed load may be tried again, but a filled one is final: loaded_ stays set after a show,
  // so the next ad needs a new object.
  if (destroyed_ || loading_ || loaded_ || !network_->initialized()) return;
  loading_ = true;
  const AdProfile p = network_->ProfileFor(kind_);
  const double latency = p.latencyMin + (p.latencyMax - p.latencyMin) * network_->Draw();
  bool filled = network_->Draw() < p.fill;
  int code = p.errors[static_cast<std::size_t>(network_->Draw() * p.errors.size()) % p.errors.size()];
  // The script is asked after the draws, so a scripted load uses up as many random numbers as a
  // drawn one.
  if (auto scripted = network_->NextScripted(kind_)) {
    filled = scripted->fill;
    code = scripted->fill ? code : scripted->code;
  }
  std::weak_ptr<SimulatedDirectAd> self = weak_from_this();
  network_->pump().Post(latency, [self, filled, code] {
    auto ad = self.lock();
    if (!ad || ad->destroyed_) return;
    ad->loading_ = false;
    if (!ad->network_->Online()) {
      ad->OnAdFailedToLoad.Invoke("Network error (code 2)");
    } else if (filled) {
      ad->loaded_ = true;
      ad->OnAdLoaded.Invoke();
    } else {
      ad->OnAdFailedToLoad.Invoke("No fill (code " + std::to_string(code) + ")");
    }
  });
}

void SimulatedDirectAd::Show() {
  if (destroyed_) return;
  if (!loaded_ || shown_) {
    OnAdFailedToShow.Invoke("The ad is not ready to be shown.");
    return;
  }
  const AdProfile p = network_->ProfileFor(kind_);
  // A busy stage is tested first and costs no draw. Either failure leaves the ad loaded and
  // unshown, so Show can be called again.
  if (network_->stage().busy() || network_->Draw() < p.displayFail) {
    OnAdFailedToShow.Invoke(network_->stage().busy() ? "An ad is already showing."
                                                     : "The ad failed to show.");
    return;
  }
  shown_ = true;
  kw::AdOnScreen record;
  record.source = "direct";
  record.format = kind_ == kw::DirectAdKind::Rewarded ? "rewarded" : "interstitial";
  record.network = p.network;
  record.adUnitId = adUnitId_;
  std::weak_ptr<SimulatedDirectAd> self = weak_from_this();
  const bool rewarded = kind_ == kw::DirectAdKind::Rewarded;
  network_->stage().Present(
      record, p.duration,
      [self, rewarded] {
        auto ad = self.lock();
        if (ad && !ad->destroyed_ && rewarded) ad->OnUserEarnedReward.Invoke();
      },
      [self](bool) {
        auto ad = self.lock();
        if (ad && !ad->destroyed_) ad->OnAdClosed.Invoke();
      });
  kw::AdValue value;
  // Revenue of 0.0125 becomes 12500 micros; rounding keeps a product just below a whole number
  // from losing one.
  value.valueMicros = static_cast<std::int64_t>(std::llround(p.revenue * 1000000.0));
  value.currencyCode = "USD";
  // The opening and the paid impression are reported after the show call has returned.
  network_->pump().Post(0.0, [self, value] {
    auto ad = self.lock();
    if (!ad || ad->destroyed_) return;
    ad->OnAdOpening.Invoke();
    ad->OnPaidEvent.Invoke(value);
  });
}

void SimulatedDirectAd::Destroy() {
  destroyed_ = true;
  loaded_ = false;
  OnAdLoaded.Clear();
  OnAdFailedToLoad.Clear();
  OnAdOpening.Clear();
  OnAdFailedToShow.Clear();
  OnUserEarnedReward.Clear();
  OnAdClosed.Clear();
  OnPaidEvent.Clear();
}

}  // namespace kwp
