// The recycler of routine and sequence frames (the operator new and delete of Coroutine's and
// Task's promise types): freed frames wait in per-thread lists by size class and serve the next routine of that size. Under
// AddressSanitizer frames go straight to the heap, so a use after the end is still caught.
#include <cstddef>
#include <new>
#include <vector>

#include "engine_api/Coroutine.h"

namespace kw {

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kRecycle = false;
#else
constexpr bool kRecycle = true;
#endif

constexpr std::size_t kGrain = 64;        // size classes, in bytes
constexpr std::size_t kLargest = 4096;    // larger frames are not kept
constexpr std::size_t kKeepPerClass = 64; // frames kept per class; the rest are freed

struct FrameLists {
  std::vector<void*> free[kLargest / kGrain];
};

std::size_t ClassOf(std::size_t size) { return (size + kGrain - 1) / kGrain - 1; }

// Never destroyed: frames may be freed by worlds that outlive the thread's other objects.
FrameLists& Lists() {
  thread_local FrameLists* lists = new FrameLists;
  return *lists;
}

void* TakeFrame(std::size_t size) {
  if (!kRecycle || size == 0 || size > kLargest) return ::operator new(size);
  std::vector<void*>& list = Lists().free[ClassOf(size)];
  if (!list.empty()) {
    void* frame = list.back();
    list.pop_back();
    return frame;
  }
  return ::operator new((ClassOf(size) + 1) * kGrain);
}

void GiveBackFrame(void* frame, std::size_t size) noexcept {
  if (!frame) return;
  if (kRecycle && size > 0 && size <= kLargest) {
    std::vector<void*>& list = Lists().free[ClassOf(size)];
    if (list.capacity() == 0) {
      try {
        list.reserve(kKeepPerClass);
      } catch (const std::bad_alloc&) {
      }
    }
    if (list.size() < list.capacity() && list.size() < kKeepPerClass) {
      list.push_back(frame);
      return;
    }
  }
  ::operator delete(frame);
}

}  // namespace

void* Coroutine::promise_type::operator new(std::size_t size) { return TakeFrame(size); }
void Coroutine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
  GiveBackFrame(frame, size);
}
void* Task::promise_type::operator new(std::size_t size) { return TakeFrame(size); }
void Task::promise_type::operator delete(void* frame, std::size_t size) noexcept {
  GiveBackFrame(frame, size);
}

}  // namespace kw
