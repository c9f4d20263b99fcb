#pragma once
// Counts heap allocations of a benchmark executable by replacing the global operator new.
// Include it in exactly one source file of the executable; read AllocationCount() around the
// code measured.
#include <atomic>
#include <cstdlib>
#include <new>

namespace kw::bench {
inline std::atomic<long long>& AllocationCounter() {
  static std::atomic<long long> count{0};
  return count;
}
inline long long AllocationCount() { return AllocationCounter().load(std::memory_order_relaxed); }
}  // namespace kw::bench

// The replacements pair malloc with free on purpose.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  kw::bench::AllocationCounter().fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop
