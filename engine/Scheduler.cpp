/*
 * Runs coroutines and delayed calls on the world's frame loop. Starting a routine or sequence runs
 * it at once up to its first suspension; its record then holds what it waits for, and a phase
 * method resumes it when that is met. Stopping or cancelling just marks a record, so records stay
 * put while the phases walk the lists by index. Compact later frees what was marked. A lock guards
 * the posted-work queue alone; the rest expects a single thread.
 */
#include "engine/Scheduler.h"

#include <algorithm>

#include "engine_api/Guard.h"
#include "engine/WorldImpl.h"

namespace kw {

namespace {
// Slack in seconds for comparing summed frame times: a wait due at 1.0 counts as met at 0.9999995,
// not a frame later.
constexpr double kEpsilon = 1e-6;

std::string ExceptionText(const std::exception_ptr& e) {
  try {
    std::rethrow_exception(e);
  } catch (const std::exception& ex) {
    return ex.what();
  } catch (...) {
    return "unknown exception";
  }
}
}  // namespace

Scheduler::Scheduler(World& world, FrameTime& time) : world_(world), time_(time) {}

Scheduler::~Scheduler() { Shutdown(); }

CoroutineHandle Scheduler::Start(Component& owner, std::string name, Coroutine routine) {
  if (owner.destroyMarked_ || !owner.gameObject().activeInHierarchy()) {
    Debug::LogError("Coroutine '" + (name.empty() ? std::string("(unnamed)") : name) +
                    "' couldn't be started because the game object '" + owner.name() +
                    "' is inactive");
    return {};
  }
  Coroutine::Handle frame = routine.Release();
  if (!frame) return {};
  // Records of ended routines are reused, so starting a routine allocates nothing once warm.
  std::unique_ptr<Routine> rec;
  if (!freeRoutines_.empty()) {
    rec = std::move(freeRoutines_.back());
    freeRoutines_.pop_back();
  } else {
    rec = std::make_unique<Routine>();
  }
  Routine& r = *rec;
  r.id = ++lastRoutineId_;
  r.frame = frame;
  r.owner = &owner;
  r.name.assign(name);
  r.wait = WaitKind::None;
  r.due = 0.0;
  r.frameRegistered = 0;
  r.ended = false;
  routines_.push_back(std::move(rec));
  ++owner.routineCount_;
  Resume(r);
  return CoroutineHandle{r.id};
}

void Scheduler::Resume(Routine& r) {
  // Cleared so that a wait left from the previous suspension is not taken for a new one in
  // AfterResume.
  r.frame.promise().wait = WaitKind::None;
  ++running_;
  r.frame.resume();
  --running_;
  AfterResume(r);
}

void Scheduler::AfterResume(Routine& r) {
  if (r.ended) return;  // stopped from inside itself
  if (r.frame.done()) {
    if (auto err = r.frame.promise().error)
      LogCallbackException(r.owner->ClassName(),
                           r.name.empty() ? std::string_view("routine") : std::string_view(r.name),
                           ExceptionText(err));
    EndRoutine(r);
    return;
  }
  // A suspension that set no wait means the next frame. Deadlines are absolute: at gameTime 4.0 a
  // wait of 1.5 game seconds gives due 5.5. frameRegistered keeps even a zero-second wait from
  // being met in this same frame.
  auto& p = r.frame.promise();
  r.wait = p.wait == WaitKind::None ? WaitKind::NextFrame : p.wait;
  r.frameRegistered = time_.frame;
  switch (r.wait) {
    case WaitKind::GameSeconds: r.due = time_.gameTime + p.seconds; break;
    case WaitKind::RealSeconds: r.due = time_.unscaledTime + p.seconds; break;
    // For this kind due holds a step count, not seconds: set at step 10, it is met once fixedSteps
    // is 11.
    case WaitKind::FixedUpdate: r.due = static_cast<double>(time_.fixedSteps); break;
    default: break;
  }
}

// Marks the routine without freeing its frame, as the call may come from inside that very frame.
// The early return keeps routineCount_ from being lowered twice.
void Scheduler::EndRoutine(Routine& r) {
  if (r.ended) return;
  r.ended = true;
  --r.owner->routineCount_;
  anyEnded_ = true;
}

void Scheduler::Stop(Component& owner, CoroutineHandle handle) {
  if (!handle) return;
  for (auto& r : routines_)
    if (r->id == handle.id && r->owner == &owner) {
      EndRoutine(*r);
      return;
    }
}

void Scheduler::Stop(Component& owner, std::string_view name) {
  if (owner.routineCount_ == 0) return;
  for (auto& r : routines_)
    if (!r->ended && r->owner == &owner && r->name == name) EndRoutine(*r);
}

void Scheduler::StopAll(Component& owner) {
  if (owner.routineCount_ == 0) return;
  for (auto& r : routines_)
    if (!r->ended && r->owner == &owner) EndRoutine(*r);
}

bool Scheduler::IsRunning(std::uint64_t id) const {
  if (id == 0) return false;
  for (auto& r : routines_)
    if (r->id == id) return !r->ended;
  return false;
}

bool Scheduler::RoutineDue(const Routine& r) const {
  if (time_.frame <= r.frameRegistered) return false;
  switch (r.wait) {
    case WaitKind::NextFrame: return true;
    case WaitKind::GameSeconds:
      // While no scaled time passes, as in a paused game, a game-time wait holds even when its
      // deadline has been reached.
      return time_.scaledDelta > 0.0 && time_.gameTime >= r.due - kEpsilon;
    case WaitKind::RealSeconds: return time_.unscaledTime >= r.due - kEpsilon;
    case WaitKind::Routine: return !IsRunning(r.frame.promise().awaitedRoutine);
    default: return false;
  }
}

void Scheduler::AfterPhysicsStep() {
  // The count is taken first, so routines started during the pass are left for later; indexing,
  // unlike iterators, survives growth of the vector.
  const std::size_t n = routines_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Routine& r = *routines_[i];
    if (!r.ended && r.wait == WaitKind::FixedUpdate &&
        static_cast<double>(time_.fixedSteps) > r.due)
      Resume(r);
  }
}

// Delayed destructions come last, so an object given to DestroyLater with no delay by a routine or
// call in this pass is marked in the same pass.
void Scheduler::RunDue() {
  std::size_t n = routines_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Routine& r = *routines_[i];
    if (r.ended) continue;
    if (r.wait == WaitKind::Until) {
      if (time_.frame <= r.frameRegistered) continue;
      bool ready = false;
      Guarded(r.owner->ClassName(), "WaitUntil", [&] {
        auto& cond = r.frame.promise().condition;
        ready = !cond || cond();
      });
      if (ready) Resume(r);
    } else if (RoutineDue(r)) {
      Resume(r);
    }
  }

  n = invokes_.size();
  for (std::size_t i = 0; i < n; ++i) {
    InvokeRec& v = *invokes_[i];
    if (v.cancelled || time_.frame <= v.frameRegistered || time_.scaledDelta <= 0.0 ||
        time_.gameTime < v.due - kEpsilon)
      continue;
    // The next due time builds on the old one to keep the beat: due at 2.0 with repeat 0.5 and run
    // at 2.1, the next is 2.5, not 2.6. After a long frame, missed calls are made up one per pass.
    if (v.repeating) {
      v.due = v.repeat > 0.0f ? v.due + v.repeat : time_.gameTime;
    } else {
      // Marked before the call, so IsInvoking is already false inside it and a throwing call is
      // not tried again.
      v.cancelled = true;
      anyCancelled_ = true;
    }
    Guarded(v.owner->ClassName(), v.name, [&] {
      if (v.call) v.call();
    });
  }

  n = tasks_.size();
  for (std::size_t i = 0; i < n; ++i) {
    TaskRec& t = *tasks_[i];
    if (t.ended || !t.waiting || time_.frame <= t.frameRegistered ||
        time_.wallNow < t.due - 1e-9)
      continue;
    // Emptied before resuming, because the sequence may register its next delay during the resume
    // and a later clear would wipe it.
    auto frame = std::exchange(t.waiting, {});
    ResumeTask(t, frame);
  }

  {
    // The lock covers just the swap: work that itself calls Post would otherwise deadlock on the
    // mutex. What it posts runs in the next pass.
    std::lock_guard<std::mutex> lock(postMutex_);
    postedRunning_.swap(posted_);
  }
  for (auto& work : postedRunning_) Guarded("Main thread", "posted work", [&] { work(); });
  postedRunning_.clear();

  if (!delayedDestroys_.empty()) {
    for (auto& d : delayedDestroys_) {
      if (time_.gameTime < d.due - kEpsilon) continue;
      if (GameObject* go = d.object.Get()) Inside(world_).life.MarkDestroy(*go);
      d.object.Reset();
    }
    std::erase_if(delayedDestroys_, [](const DelayedDestroy& d) { return !d.object; });
  }
}

void Scheduler::RunEndOfFrame() {
  // There is no frame check here: a routine that began waiting during this frame is resumed at the
  // end of it.
  const std::size_t n = routines_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Routine& r = *routines_[i];
    if (!r.ended && r.wait == WaitKind::EndOfFrame) Resume(r);
  }
}

void Scheduler::StartTask(Component& owner, Task task) {
  Task::Handle root = task.Release();
  if (!root) return;
  std::unique_ptr<TaskRec> rec;
  if (freeTasks_.empty()) {
    rec = std::make_unique<TaskRec>();
  } else {
    rec = std::move(freeTasks_.back());
    freeTasks_.pop_back();
    *rec = TaskRec{};
  }
  TaskRec& t = *rec;
  t.id = ++lastTaskId_;
  t.root = root;
  t.owner = &owner;
  // Lets a delay awaited in this sequence find its record through RegisterDelay, so it must be set
  // before the first resume.
  root.promise().rootId = t.id;
  tasks_.push_back(std::move(rec));
  ResumeTask(t, root);
}

void Scheduler::ResumeTask(TaskRec& t, std::coroutine_handle<> frame) {
  ++running_;
  frame.resume();
  --running_;
  // The resumed frame is whichever coroutine awaited the delay, so completion is judged by the
  // root alone. A sequence ended meanwhile by ForgetOwner logs nothing.
  if (t.root.done() && !t.ended) {
    t.ended = true;
    anyEnded_ = true;
    if (auto err = t.root.promise().error)
      LogCallbackException(t.owner->ClassName(), "awaited sequence", ExceptionText(err));
  }
}

void Scheduler::RegisterDelay(std::uint64_t rootId, std::coroutine_handle<> frame,
                              int milliseconds) {
  for (auto& t : tasks_) {
    if (t->id != rootId || t->ended) continue;
    t->waiting = frame;
    // Measured from the clock's present reading, not the frame's: 250 ms awaited at 10.0 gives
    // 10.25. Negative delays become zero and still wait for a later frame.
    t->due = Inside(world_).options.clock->Now() + std::max(0, milliseconds) / 1000.0;
    t->frameRegistered = time_.frame;
    return;
  }
  Debug::LogError("A delay was awaited by a sequence not started with StartAsync; it never resumes");
}

void Scheduler::Invoke(Component& owner, std::string name, float delay, float repeat,
                       bool repeating, std::function<void()> call) {
  auto rec = std::make_unique<InvokeRec>();
  rec->owner = &owner;
  rec->name = std::move(name);
  rec->due = time_.gameTime + std::max(0.0f, delay);
  rec->repeat = repeat;
  rec->repeating = repeating;
  rec->frameRegistered = time_.frame;
  rec->call = std::move(call);
  invokes_.push_back(std::move(rec));
}

void Scheduler::CancelInvoke(Component& owner, std::string_view name, bool all) {
  for (auto& v : invokes_)
    if (!v->cancelled && v->owner == &owner && (all || v->name == name)) {
      v->cancelled = true;
      anyCancelled_ = true;
    }
}

bool Scheduler::IsInvoking(const Component& owner, std::string_view name) const {
  for (auto& v : invokes_)
    if (!v->cancelled && v->owner == &owner && v->name == name) return true;
  return false;
}

void Scheduler::DestroyLater(GameObject& object, float delaySeconds) {
  delayedDestroys_.push_back({Ref<GameObject>(&object), time_.gameTime + delaySeconds});
}

void Scheduler::Post(std::function<void()> work) {
  std::lock_guard<std::mutex> lock(postMutex_);
  posted_.push_back(std::move(work));
}

// Records hold a raw owner pointer, so this must run before the component is freed; marked records
// are not resumed or called again.
void Scheduler::ForgetOwner(Component& owner) {
  StopAll(owner);
  for (auto& t : tasks_)
    if (t->owner == &owner && !t->ended) {
      t->ended = true;  // ends silently: its owner is gone
      anyEnded_ = true;
    }
  CancelInvoke(owner, {}, true);
}

void Scheduler::Compact() {
  // A coroutine's frame cannot be destroyed while it is executing; the flags stay set, so a later
  // call does the work.
  if (running_ > 0) return;
  if (anyEnded_) {
    anyEnded_ = false;
    for (auto& r : routines_)
      if (r->ended && r->frame) r->frame.destroy(), r->frame = {};
    std::erase_if(routines_, [this](std::unique_ptr<Routine>& r) {
      if (!r->ended) return false;
      if (freeRoutines_.size() < kKeptRoutineRecords) freeRoutines_.push_back(std::move(r));
      return true;
    });
    for (auto& t : tasks_)
      if (t->ended && t->root) t->root.destroy(), t->root = {};
    std::erase_if(tasks_, [this](std::unique_ptr<TaskRec>& t) {
      if (!t->ended) return false;
      if (freeTasks_.size() < kKeptRoutineRecords) freeTasks_.push_back(std::move(t));
      return true;
    });
  }
  if (anyCancelled_) {
    anyCancelled_ = false;
    std::erase_if(invokes_, [](const std::unique_ptr<InvokeRec>& v) { return v->cancelled; });
  }
}

// The destructor may repeat this after an explicit call and then finds the lists empty.
void Scheduler::Shutdown() {
  for (auto& r : routines_)
    if (r->frame) r->frame.destroy(), r->frame = {};
  routines_.clear();
  for (auto& t : tasks_)
    if (t->root) t->root.destroy(), t->root = {};
  tasks_.clear();
  invokes_.clear();
  delayedDestroys_.clear();
  std::lock_guard<std::mutex> lock(postMutex_);
  posted_.clear();
}

std::size_t Scheduler::RoutineCount() const {
  std::size_t n = 0;
  for (auto& r : routines_) n += r->ended ? 0 : 1;
  return n;
}

std::size_t Scheduler::TaskCount() const {
  std::size_t n = 0;
  for (auto& t : tasks_) n += t->ended ? 0 : 1;
  return n;
}

bool IsRoutineAlive(std::uint64_t routineId) {
  World* w = World::CurrentOrNull();
  return w && Inside(*w).sched.IsRunning(routineId);
}

void Task::promise_type::DelayAwaiter::await_suspend(std::coroutine_handle<> h) const {
  World* w = World::CurrentOrNull();
  if (!w) return;
  Inside(*w).sched.RegisterDelay(rootId, h, milliseconds);
}

}  // namespace kw
