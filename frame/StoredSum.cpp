/*
 * Works out sums and products in 64 bits, then narrows them to int, stopping at the nearer limit.
 * Both operations end in Stop, which keeps a per-run set of the kinds already logged.
 */
#include "frame/StoredSum.h"

#include <cstdint>
#include <limits>
#include <set>
#include <string>

#include "engine_api/Debug.h"
#include "engine_api/World.h"

namespace {
struct ToldStops {
  std::set<std::string, std::less<>> kinds;
};

int Stop(long long exact, std::string_view what) {
  constexpr long long kMin = std::numeric_limits<int>::min();
  if (exact >= kMin && exact <= StoredSum::kMax) return static_cast<int>(exact);
  const int stop = exact > StoredSum::kMax ? StoredSum::kMax : static_cast<int>(kMin);
  // Without a world the result is still limited; just the log line is left out.
  if (kw::World* world = kw::World::CurrentOrNull()) {
    auto& told = world->Statics<ToldStops>().kinds;
    // The insert succeeds once per kind, whichever limit was hit first.
    if (told.insert(std::string(what)).second)
      kw::Debug::LogWarning(std::string(what) + " stops at " + std::to_string(stop));
  }
  return stop;
}
}  // namespace

int StoredSum::Add(int a, long long b, std::string_view what) {
  // |b| beyond the int range already saturates; clamping it first keeps the sum in 64 bits.
  constexpr long long kLimit = 1LL << 40;
  const long long bb = b > kLimit ? kLimit : b < -kLimit ? -kLimit : b;
  return Stop(static_cast<long long>(a) + bb, what);
}

int StoredSum::Multiply(int a, int b, std::string_view what) {
  // Two ints multiply to at most 2^62 in size, which fits 64 bits.
  return Stop(static_cast<long long>(a) * static_cast<long long>(b), what);
}
