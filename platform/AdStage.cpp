#include "platform/AdStage.h"

#include "engine_api/Application.h"

namespace kwp {

bool AdStage::Present(kw::AdOnScreen record, double duration, std::function<void()> onEarned,
                      std::function<void(bool)> onClosed) {
  if (current_) return false;
  record.secondsLeft = static_cast<float>(duration);
  record.closable = true;
  record.rewardEarned = false;
  current_ = Showing{std::move(record), std::move(onEarned), std::move(onClosed)};
  if (pauseApp_) kw::Application::SendPause(true);
  return true;
}

void AdStage::Tick(double realDelta) {
  if (!current_) return;
  auto& r = current_->record;
  if (!r.rewardEarned) {
    r.secondsLeft = static_cast<float>(r.secondsLeft - realDelta);
    if (r.secondsLeft <= 0) {
      r.secondsLeft = 0;
      r.rewardEarned = true;
      if (current_->onEarned) current_->onEarned();
      if (current_ && autoClose_) Close();
    }
  }
}

std::optional<kw::AdOnScreen> AdStage::Current() const {
  if (!current_) return std::nullopt;
  return current_->record;
}

bool AdStage::Close() {
  if (!current_) return false;
  Showing done = std::move(*current_);
  current_.reset();
  // The app comes back to the foreground before the network reports the dismissal, as on a phone.
  if (pauseApp_) kw::Application::SendPause(false);
  if (done.onClosed) done.onClosed(done.record.rewardEarned);
  return true;
}

void AdStage::SetBanner(const std::string& network, bool visible) {
  bannerNetwork_ = network;
  bannerVisible_ = visible;
}

std::optional<std::string> AdStage::BannerOnScreen() const {
  if (!bannerVisible_) return std::nullopt;
  return bannerNetwork_;
}

bool AdStage::ClickBanner() {
  if (!bannerVisible_) return false;
  // The handler may hide the banner (a network that opens the advertiser's page): run a copy.
  if (auto onClick = bannerClick_) onClick();
  return true;
}

}  // namespace kwp
