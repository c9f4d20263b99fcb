#pragma once
// Timings of one measured piece of work (a frame, a physics step), one sample per run, and the
// lines a benchmark prints: median and 99th percentile beside the goal, and plain-number
// figures (never the benchmark library's "1.8m" shorthand). Header-only, shared by bench/.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace kw::bench {

using BenchClock = std::chrono::steady_clock;

inline double MicrosBetween(BenchClock::time_point a, BenchClock::time_point b) {
  return std::chrono::duration<double, std::micro>(b - a).count();
}

class Samples {
 public:
  explicit Samples(std::size_t expected = 0) { values_.reserve(expected); }
  void Add(double v) { values_.push_back(v); }
  std::size_t count() const { return values_.size(); }
  bool empty() const { return values_.empty(); }

  // Nearest-rank percentile (p in 0..100) of the samples so far; 0 when there are none.
  double Percentile(double p) const {
    if (values_.empty()) return 0.0;
    sorted_ = values_;
    std::sort(sorted_.begin(), sorted_.end());
    const double rank = std::ceil(p / 100.0 * static_cast<double>(sorted_.size()));
    const std::size_t i = static_cast<std::size_t>(std::clamp(rank, 1.0, double(sorted_.size())));
    return sorted_[i - 1];
  }
  double Median() const { return Percentile(50); }
  double Sum() const {
    double s = 0;
    for (double v : values_) s += v;
    return s;
  }

 private:
  std::vector<double> values_;
  mutable std::vector<double> sorted_;
};

// KW_BENCH_FRAMES=N measures N frames per pass instead of `otherwise` (a short run under
// callgrind or perf).
inline int FramesToMeasure(int otherwise = 30000) {
  const char* n = std::getenv("KW_BENCH_FRAMES");
  return n && std::atoi(n) > 0 ? std::atoi(n) : otherwise;
}

enum class GoalOn { P99, Median };

// "<what>  median 27.1 us  p99 43.2 us  over 30000 frames | goal: p99 <= 100 us | met"
// `goal` is the limit in the samples' unit on the p99 or the median (0: no goal, only reports).
inline void PrintTimes(const char* what, const Samples& s, const char* unit, const char* per,
                       double goal, GoalOn on = GoalOn::P99) {
  const double median = s.Median(), p99 = s.Percentile(99);
  std::printf("%-34s median %9.2f %s   p99 %9.2f %s   over %zu %s", what, median, unit, p99, unit,
              s.count(), per);
  if (goal > 0) {
    const double v = on == GoalOn::P99 ? p99 : median;
    std::printf("   | goal: %s <= %g %s | %s", on == GoalOn::P99 ? "p99" : "median", goal, unit,
                v <= goal ? "met" : "NOT MET");
  }
  std::printf("\n");
}

// "<what>: <value> <unit> | goal: <op> <goal> | met". `atMost` picks the goal's direction.
inline void PrintFigure(const char* what, double value, const char* unit, double goal,
                        bool atMost) {
  const bool met = atMost ? value <= goal : value >= goal;
  std::printf("%-34s %12.4f %s   | goal: %s %g %s | %s\n", what, value, unit,
              atMost ? "<=" : ">=", goal, unit, met ? "met" : "NOT MET");
}

// A figure with no goal of its own (context for the figures above it).
inline void PrintNote(const char* what, double value, const char* unit) {
  std::printf("%-34s %12.4f %s\n", what, value, unit);
}

}  // namespace kw::bench
