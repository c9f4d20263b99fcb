#pragma once
// Timings of one measured piece of work (a frame, a physics step), one sample per run, and the
// lines a benchmark prints: median and 99th percentile beside the goal, and plain-number
// figures (never the benchmark library's "1.8m" shorthand). Header-only, shared by bench/.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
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

// "<what>: median 27.1 us, p99 43.2 us over 30000 frames | goal: p99 <= 100 us | met"
// `goal` is the p99 limit in the samples' unit (0: no goal, the line only reports).
inline void PrintTimes(const char* what, const Samples& s, const char* unit, const char* per,
                       double p99Goal) {
  const double median = s.Median(), p99 = s.Percentile(99);
  if (p99Goal > 0)
    std::printf("%-34s median %9.2f %s   p99 %9.2f %s   over %zu %s   | goal: p99 <= %g %s | %s\n",
                what, median, unit, p99, unit, s.count(), per, p99Goal, unit,
                p99 <= p99Goal ? "met" : "NOT MET");
  else
    std::printf("%-34s median %9.2f %s   p99 %9.2f %s   over %zu %s\n", what, median, unit, p99,
                unit, s.count(), per);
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
