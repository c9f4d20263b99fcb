#pragma once
// The world's one seeded generator. Integer ranges are half-open [min, max) (min when max <= min);
// float ranges are closed [min, max].
#include <cstdint>

namespace kw {

class Random {
 public:
  static int Range(int minInclusive, int maxExclusive);
  static float Range(float minInclusive, float maxInclusive);
  static float value();  // [0, 1]
  static void InitState(std::uint64_t seed);
};

}  // namespace kw
