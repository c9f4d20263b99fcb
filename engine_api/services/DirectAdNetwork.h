#pragma once
// The direct ad network as the game sees it: one ad object per load (interstitial or rewarded)
// with its own callbacks; paid impressions are reported in micro-units of the currency.
// Callbacks arrive on the main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine_api/Event.h"

namespace kw {

struct AdValue {
  std::int64_t valueMicros = 0;
  std::string currencyCode = "USD";
};

enum class DirectAdKind { Interstitial, Rewarded };

class DirectAd {
 public:
  virtual ~DirectAd() = default;
  virtual DirectAdKind kind() const = 0;
  virtual const std::string& adUnitId() const = 0;
  // Starts loading; OnAdLoaded or OnAdFailedToLoad follows later.
  virtual void Load() = 0;
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;
  // Releases the ad; no callback of it runs afterwards.
  virtual void Destroy() = 0;

  Event<> OnAdLoaded;
  Event<const std::string& /*message*/> OnAdFailedToLoad;
  Event<> OnAdOpening;
  Event<const std::string& /*message*/> OnAdFailedToShow;
  Event<> OnUserEarnedReward;
  Event<> OnAdClosed;
  Event<const AdValue&> OnPaidEvent;
};

class DirectAdNetwork {
 public:
  virtual ~DirectAdNetwork() = default;
  // Keep the app paused while an ad covers it.
  virtual void SetAppPauseOnBackground(bool pause) = 0;
  virtual void Initialize(std::function<void()> onComplete) = 0;
  virtual std::shared_ptr<DirectAd> CreateAd(DirectAdKind kind, const std::string& adUnitId) = 0;
};

}  // namespace kw
