#pragma once
// The one full-screen ad slot of the device and the banner strip, shared by both simulated
// networks: what is on screen, its countdown in real time, the close button, and the app's pause
// while an ad covers it.
#include <functional>
#include <optional>
#include <string>

#include "engine_api/services/AdScreen.h"

namespace kwp {

class AdStage : public kw::AdScreen {
 public:
  AdStage(bool autoClose, bool pauseApp) : autoClose_(autoClose), pauseApp_(pauseApp) {}

  // Puts an ad on screen for `duration` seconds. `onEarned` runs when it has run its course,
  // `onClosed(earned)` when it leaves the screen. False when another ad is on screen.
  bool Present(kw::AdOnScreen record, double duration, std::function<void()> onEarned,
               std::function<void(bool earned)> onClosed);
  bool busy() const { return current_.has_value(); }
  void Tick(double realDelta);

  std::optional<kw::AdOnScreen> Current() const override;
  bool Close() override;

  // Banner strip at the bottom of the screen.
  void SetBanner(const std::string& network, bool visible);
  bool bannerVisible() const { return bannerVisible_; }
  const std::string& bannerNetwork() const { return bannerNetwork_; }
  // What a tap on the banner runs (the network's click report); empty for none.
  void SetBannerClick(std::function<void()> onClick) { bannerClick_ = std::move(onClick); }
  std::optional<std::string> BannerOnScreen() const override;
  bool ClickBanner() override;

 private:
  struct Showing {
    kw::AdOnScreen record;
    std::function<void()> onEarned;
    std::function<void(bool)> onClosed;
  };
  std::optional<Showing> current_;
  bool autoClose_;
  bool pauseApp_;
  bool bannerVisible_ = false;
  std::string bannerNetwork_;
  std::function<void()> bannerClick_;
};

}  // namespace kwp
