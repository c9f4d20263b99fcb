#include "desktop/LampReach.h"

#include <algorithm>
#include <cmath>

namespace kw::desktop {

bool LampReach::Reaches(const glm::vec4& lamp, const Vec3& centre, float radius) {
  if (!std::isfinite(lamp.x) || !std::isfinite(lamp.y) || !std::isfinite(lamp.z) || std::isnan(lamp.w))
    return false;
  // The shader's falloff ends at max(range, 1 mm); a little slack on top so that rounding in the
  // corners' own transform never leaves out a lamp that reaches them.
  const float reach = (std::max(lamp.w, 0.001f) + radius) * 1.0001f + 0.001f;
  const Vec3 d = Vec3(lamp) - centre;
  return glm::dot(d, d) <= reach * reach;
}

void LampReach::SetLamps(const glm::vec4* lamps, int count) {
  lamps_ = lamps;
  count_ = std::max(count, 0);
  reached_.assign(static_cast<std::size_t>(count_), 0);
  known_ = false;
}

void LampReach::BeginDraw() {
  std::fill(reached_.begin(), reached_.end(), 0);
  reachedCount_ = 0;
}

void LampReach::AddPiece(const Vec3& centre, float radius) {
  if (reachedCount_ == count_) return;
  for (int i = 0; i < count_; ++i) {
    char& r = reached_[static_cast<std::size_t>(i)];
    if (!r && Reaches(lamps_[i], centre, radius)) {
      r = 1;
      ++reachedCount_;
    }
  }
}

bool LampReach::Choose() {
  chosen_.clear();
  if (reachedCount_ > kMost) {
    for (int i = 0; i < kMost; ++i) chosen_.push_back(i);
  } else {
    for (int i = 0; i < count_; ++i)
      if (reached_[static_cast<std::size_t>(i)]) chosen_.push_back(i);
  }
  const bool changed = !known_ || chosen_ != last_;
  last_ = chosen_;
  known_ = true;
  return changed;
}

}  // namespace kw::desktop
