#pragma once
// The world's scheduler: frame-stepped routines, awaited sequences (wall-clock millisecond
// delays), timed calls by name, delayed destruction and work posted from other threads. The frame
// loop asks it to resume what is due at each phase; it never resumes work in the phase that
// registered it.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine_api/Coroutine.h"
#include "engine_api/Object.h"

namespace kw {

class Component;
class GameObject;
class World;
struct FrameTime;

class Scheduler {
 public:
  Scheduler(World& world, FrameTime& time);
  ~Scheduler();

  // Routines.
  CoroutineHandle Start(Component& owner, std::string name, Coroutine routine);
  void Stop(Component& owner, CoroutineHandle handle);
  void Stop(Component& owner, std::string_view name);
  void StopAll(Component& owner);
  bool IsRunning(std::uint64_t id) const;

  // Awaited sequences.
  void StartTask(Component& owner, Task task);
  void RegisterDelay(std::uint64_t rootId, std::coroutine_handle<> frame, int milliseconds);

  // Timed calls.
  void Invoke(Component& owner, std::string name, float delay, float repeat, bool repeating,
              std::function<void()> call);
  void CancelInvoke(Component& owner, std::string_view name, bool all);
  bool IsInvoking(const Component& owner, std::string_view name) const;

  void DestroyLater(GameObject& object, float delaySeconds);
  void Post(std::function<void()> work);

  // Frame phases.
  void AfterPhysicsStep();
  void RunDue();
  void RunEndOfFrame();
  // Ends every routine, sequence and timed call of a component that is being removed.
  void ForgetOwner(Component& owner);
  // Frees frames of routines that ended during the frame (never while one is running).
  void Compact();
  void Shutdown();

  std::size_t RoutineCount() const;
  std::size_t TaskCount() const;

 private:
  struct Routine {
    std::uint64_t id = 0;
    Coroutine::Handle frame{};
    Component* owner = nullptr;
    std::string name;
    WaitKind wait = WaitKind::None;
    double due = 0.0;
    long long frameRegistered = 0;
    bool ended = false;
  };
  struct TaskRec {
    std::uint64_t id = 0;
    Task::Handle root{};
    Component* owner = nullptr;
    std::coroutine_handle<> waiting{};
    double due = 0.0;
    long long frameRegistered = 0;
    bool ended = false;
  };
  struct InvokeRec {
    Component* owner = nullptr;
    std::string name;
    double due = 0.0;
    float repeat = 0.0f;
    bool repeating = false;
    long long frameRegistered = 0;
    bool cancelled = false;
    std::function<void()> call;
  };
  struct DelayedDestroy {
    Ref<GameObject> object;
    double due;
  };

  void Resume(Routine& r);
  void AfterResume(Routine& r);
  void EndRoutine(Routine& r);
  void ResumeTask(TaskRec& t, std::coroutine_handle<> frame);
  bool RoutineDue(const Routine& r) const;

  World& world_;
  FrameTime& time_;
  std::vector<std::unique_ptr<Routine>> routines_;
  std::vector<std::unique_ptr<Routine>> freeRoutines_;  // records of ended routines, for reuse
  std::vector<std::unique_ptr<TaskRec>> freeTasks_;     // records of ended sequences, for reuse
  static constexpr std::size_t kKeptRoutineRecords = 64;
  std::vector<std::unique_ptr<TaskRec>> tasks_;
  std::vector<std::unique_ptr<InvokeRec>> invokes_;
  std::vector<DelayedDestroy> delayedDestroys_;
  std::mutex postMutex_;
  std::vector<std::function<void()>> posted_;
  std::vector<std::function<void()>> postedRunning_;
  std::uint64_t lastRoutineId_ = 0;
  std::uint64_t lastTaskId_ = 0;
  int running_ = 0;  // routines or sequences currently executing (frames must not be freed)
  bool anyEnded_ = false;
  bool anyCancelled_ = false;
};

}  // namespace kw
