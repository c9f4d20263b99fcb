#include "bot/RadarSweep.h"

#include <algorithm>

RadarSweep::RadarSweep(BotFinger& finger, std::string touchPadPath)
    : finger_(finger), pad_(std::move(touchPadPath)) {}

bool RadarSweep::Press() {
  if (down_) return true;
  auto rect = finger_.ScreenRect(pad_);
  if (!rect || !finger_.Active(pad_)) return false;
  // Spots in the middle band of the screen, clear of the bars at the top and the buttons at the
  // bottom; the first one that the pad itself takes is used.
  static const float kSpots[][2] = {{0.5f, 0.55f}, {0.5f, 0.45f}, {0.5f, 0.65f}, {0.35f, 0.5f}, {0.65f, 0.5f}};
  constexpr int kCount = sizeof(kSpots) / sizeof(kSpots[0]);
  for (int i = 0; i < kCount; ++i) {
    const auto& s = kSpots[(spot_ + i) % kCount];
    BotPoint p = rect->At(s[0], s[1]);
    // The sweep runs sideways from the press point; keep it on the pad.
    p.x = std::clamp(p.x, rect->x + kSideReach + 10, rect->x + rect->width - kSideReach - 10);
    if (rect->width < 2 * kSideReach + 20) p.x = rect->x + rect->width * 0.5f;
    const std::string under = finger_.Down(p);
    if (under == pad_) {
      spot_ = (spot_ + i) % kCount;
      down_ = true;
      press_ = p;
      // The finger lands at the press point; the sweep starts from there.
      side_ = 0;
      nod_ = 0;
      at_ = p;
      return true;
    }
    finger_.Up(p);
  }
  return false;
}

void RadarSweep::Sweep(int frames) {
  if (!down_) return;
  for (int i = 0; i < frames; ++i) {
    side_ += sideDir_ * kSideSpeed;
    if (side_ > kSideReach || side_ < -kSideReach) {
      sideDir_ = -sideDir_;
      side_ = std::clamp(side_, -kSideReach, kSideReach);
    }
    nod_ += nodDir_ * kNodSpeed;
    if (nod_ > kNodReach || nod_ < 0) {
      nodDir_ = -nodDir_;
      nod_ = std::clamp(nod_, 0.0f, kNodReach);
    }
    at_ = {press_.x + side_, press_.y + nod_};
    finger_.Slide(at_);
  }
}

void RadarSweep::Hold(int frames) {
  if (down_) finger_.Slide(at_, frames);
  else finger_.Frames(frames);
}

void RadarSweep::Lift() {
  if (!down_) return;
  finger_.Up(at_);
  down_ = false;
}
