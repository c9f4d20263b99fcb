#pragma once
// The two kinds of timed game code.
//
// Coroutine: a frame-stepped routine, started by a component with StartCoroutine. It runs
// synchronously up to its first wait, then resumes when the wait is over:
//   co_await kw::NextFrame{};              next frame (frame phase "what fell due")
//   co_await kw::EndOfFrame{};             after drawing, once per frame, also at time scale 0
//   co_await kw::NextFixedUpdate{};        after the next physics step
//   co_await kw::WaitForSeconds{1.5f};     game time (stretched by the time scale, stops at 0)
//   co_await kw::WaitForSecondsRealtime{1}; real time
//   co_await kw::WaitUntil{[&]{ return done; }};  checked once per frame
//   co_await handle;                       a CoroutineHandle: until that routine has ended
// It ends when stopped (by handle, by name, StopAllCoroutines), when its object is deactivated
// or destroyed. Disabling only the component does not stop it.
//
// Task: an awaited sequence (the game's millisecond waits), started with StartAsync:
//   co_await kw::Delay{3000};              3000 ms of wall-clock time, resumes on the main thread
//   co_await SomeOtherTask();              runs the other sequence to its end first
// It keeps running while its owner is inactive and through StopAllCoroutines; it ends silently
// when its owner is destroyed. An exception inside ends only that sequence and is logged.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace kw {

struct NextFrame {};
struct EndOfFrame {};
struct NextFixedUpdate {};
struct WaitForSeconds {
  float seconds;
};
struct WaitForSecondsRealtime {
  float seconds;
};
struct WaitUntil {
  std::function<bool()> condition;
};
struct Delay {
  int milliseconds;
};

// True while the routine with this id runs in the current world (implemented by the engine).
bool IsRoutineAlive(std::uint64_t routineId);

// Identifies one started routine; 0 is "none". Stop it with Component::StopCoroutine.
struct CoroutineHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const CoroutineHandle&) const = default;
};

enum class WaitKind : std::uint8_t {
  None,
  NextFrame,
  EndOfFrame,
  FixedUpdate,
  GameSeconds,
  RealSeconds,
  Until,
  Routine,
  Delay,
};

class Coroutine {
 public:
  struct promise_type {
    WaitKind wait = WaitKind::None;
    float seconds = 0.0f;
    std::function<bool()> condition;
    std::uint64_t awaitedRoutine = 0;
    std::exception_ptr error;

    // Routine frames are recycled per thread by size: a routine started again and again (the
    // road patch shift) costs no heap allocation once the game has warmed up.
    static void* operator new(std::size_t size);
    static void operator delete(void* frame, std::size_t size) noexcept;

    Coroutine get_return_object() {
      return Coroutine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }

    std::suspend_always await_transform(NextFrame) noexcept { return Set(WaitKind::NextFrame); }
    std::suspend_always await_transform(EndOfFrame) noexcept { return Set(WaitKind::EndOfFrame); }
    std::suspend_always await_transform(NextFixedUpdate) noexcept {
      return Set(WaitKind::FixedUpdate);
    }
    std::suspend_always await_transform(WaitForSeconds w) noexcept {
      seconds = w.seconds;
      return Set(WaitKind::GameSeconds);
    }
    std::suspend_always await_transform(WaitForSecondsRealtime w) noexcept {
      seconds = w.seconds;
      return Set(WaitKind::RealSeconds);
    }
    std::suspend_always await_transform(WaitUntil w) {
      condition = std::move(w.condition);
      return Set(WaitKind::Until);
    }
    // Waiting for a routine that has already ended (or never started) does not suspend.
    struct RoutineAwaiter {
      bool ready;
      bool await_ready() const noexcept { return ready; }
      void await_suspend(std::coroutine_handle<>) const noexcept {}
      void await_resume() const noexcept {}
    };
    RoutineAwaiter await_transform(CoroutineHandle h) noexcept {
      if (!IsRoutineAlive(h.id)) return {true};
      awaitedRoutine = h.id;
      wait = WaitKind::Routine;
      return {false};
    }

   private:
    std::suspend_always Set(WaitKind k) noexcept {
      wait = k;
      return {};
    }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Coroutine() = default;
  explicit Coroutine(Handle h) : h_(h) {}
  Coroutine(Coroutine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Coroutine& operator=(Coroutine&& o) noexcept {
    if (this != &o) {
      if (h_) h_.destroy();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  ~Coroutine() {
    if (h_) h_.destroy();
  }
  // The scheduler takes the frame over; the Coroutine object is empty afterwards.
  Handle Release() { return std::exchange(h_, {}); }

 private:
  Handle h_{};
};

// An awaited sequence. The engine's scheduler owns the outermost Task; inner Tasks are owned by
// the co_await expression of their caller. Delay waits register the innermost frame with the
// scheduler of the current world (see engine/Scheduler).
class Task {
 public:
  struct promise_type {
    std::coroutine_handle<> continuation{};
    std::exception_ptr error;
    std::uint64_t rootId = 0;  // the outermost sequence this frame belongs to

    // Recycled as routine frames are: a sequence started again and again (a road reset) costs no
    // heap allocation once the game has warmed up.
    static void* operator new(std::size_t size);
    static void operator delete(void* frame, std::size_t size) noexcept;

    Task get_return_object() {
      return Task(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
        if (auto c = h.promise().continuation) return c;
        return std::noop_coroutine();
      }
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }

    // co_await Delay{ms}: implemented by the engine (registers this frame for resumption).
    struct DelayAwaiter {
      int milliseconds;
      std::uint64_t rootId;
      bool await_ready() const noexcept { return false; }
      void await_suspend(std::coroutine_handle<> h) const;
      void await_resume() const noexcept {}
    };
    DelayAwaiter await_transform(Delay d) const noexcept { return {d.milliseconds, rootId}; }

    // co_await otherTask: runs it at once up to its first wait, resumes here when it ends.
    struct TaskAwaiter {
      std::coroutine_handle<promise_type> child;
      bool await_ready() const noexcept { return !child || child.done(); }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> parent) noexcept {
        child.promise().continuation = parent;
        child.promise().rootId = parent.promise().rootId;
        return child;
      }
      void await_resume() const {
        if (child && child.promise().error) std::rethrow_exception(child.promise().error);
      }
    };
    TaskAwaiter await_transform(Task&& t) noexcept { return TaskAwaiter{t.h_}; }
    TaskAwaiter await_transform(Task& t) noexcept { return TaskAwaiter{t.h_}; }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Task() = default;
  explicit Task(Handle h) : h_(h) {}
  Task(Task&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Task& operator=(Task&& o) noexcept {
    if (this != &o) {
      if (h_) h_.destroy();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  ~Task() {
    if (h_) h_.destroy();
  }
  Handle Release() { return std::exchange(h_, {}); }
  Handle Peek() const { return h_; }

 private:
  Handle h_{};
};

}  // namespace kw
