#pragma once
// Counts heap allocations of a benchmark executable by replacing the global operator new.
// Include it in exactly one source file of the executable; read AllocationCount() around the
// code measured. With KW_BENCH_TRACE_ALLOCS=1 in the environment, SetAllocationTracing(true)
// prints a stack for each allocation (the first 40) while on, to find the ones left in a frame.
#include <execinfo.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>

namespace kw::bench {
inline std::atomic<long long>& AllocationCounter() {
  static std::atomic<long long> count{0};
  return count;
}
inline long long AllocationCount() { return AllocationCounter().load(std::memory_order_relaxed); }
inline std::atomic<int>& AllocationTraces() {
  static std::atomic<int> left{0};
  return left;
}
inline void SetAllocationTracing(bool on) {
  static const bool wanted = std::getenv("KW_BENCH_TRACE_ALLOCS") != nullptr;
  if (wanted) AllocationTraces() = on ? 40 : 0;
}
inline void TraceAllocation(std::size_t size) {
  if (AllocationTraces().load(std::memory_order_relaxed) <= 0) return;
  AllocationTraces() = 0;  // no tracing inside the tracing
  void* frames[24];
  const int n = backtrace(frames, 24);
  std::fprintf(stderr, "--- allocation of %zu bytes\n", size);
  backtrace_symbols_fd(frames, n, STDERR_FILENO);
  static int printed = 0;
  AllocationTraces() = ++printed < 40 ? 40 - printed : 0;
}
}  // namespace kw::bench

// The replacements pair malloc with free on purpose.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  kw::bench::AllocationCounter().fetch_add(1, std::memory_order_relaxed);
  kw::bench::TraceAllocation(size);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop
