#pragma once
// Sums and products on counts read from the store (cash, level numbers) or from content (rewards,
// multipliers). A stored value is outside input: an old save or a hand edit can hold cash near the
// 32-bit limit, and that plus a level reward must not wrap to a large negative balance (nor be
// undefined behaviour). A result stops at the 32-bit limits, kMax = 2147483647 (the most the store
// holds, so a stored value is never lowered by an addition) or the minimum; the first stop of each
// kind (`what`) in a run is logged: "Cash stops at 2147483647".
#include <limits>
#include <string_view>

class StoredSum {
 public:
  static constexpr int kMax = std::numeric_limits<int>::max();
  static int Add(int a, long long b, std::string_view what);
  static int Multiply(int a, int b, std::string_view what);
};
