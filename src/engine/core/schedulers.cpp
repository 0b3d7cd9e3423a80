/*
 * Holds two kinds of delayed work, suspended coroutines and calls by method name, and runs each
 * entry once its time has come. Starting a routine runs it straight to its first wait; the wait
 * writes what it needs onto the task in `g_running`, and later passes test that record and resume
 * the innermost coroutine. Stopping only marks a task, and `Purge` frees it once no routine is
 * executing. Waits measure from the global clocks while passes compare with the clocks handed to
 * them, so `SetSchedulerClocks` must be called before a frame's routines run.
 */
#include "engine/core/schedulers.h"

#include <algorithm>
#include <exception>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine {
namespace {
RoutineTask* g_running = nullptr;
Clocks g_clocks;
// A timed wait is over when its clock has reached the wake time; the slack absorbs the
// rounding of summed 1/60 s steps so a 0.2 s wait ends on frame 12, not 13.
constexpr double kSlack = 1e-6;

void LogFailure(const RoutineTask& task) {
  try {
    std::rethrow_exception(task.root.handle().promise().error);
  } catch (const std::exception& e) {
    LogError("engine", "routine '{}' failed: {}", task.name, e.what());
  } catch (...) {
    LogError("engine", "routine '{}' failed", task.name);
  }
}
}  // namespace

// Returning the child's handle makes it run at once in place of the parent, without a deeper call
// stack. The parent is recorded first, because the child may finish before control comes back.
std::coroutine_handle<> Routine::Awaiter::await_suspend(std::coroutine_handle<> parent) noexcept {
  child.promise().continuation = parent;
  return child;
}

void WaitAwaiter::await_suspend(std::coroutine_handle<> h) const {
  RoutineTask* task = g_running;
  if (!task) return;  // awaited outside the scheduler: nothing will resume it
  // With nested routines this is the innermost one. It must be the one resumed later, since the
  // root is itself suspended on its child.
  task->leaf = h;
  task->wait = kind;
  task->suspendedFrame = g_clocks.frame;
  task->condition = condition;
  // A 0.2 s wait begun at 1.0 wakes at 1.2. A wait of zero seconds still lasts until the next
  // frame, because `ResumeFrame` skips waits begun in the current one.
  if (kind == WaitKind::ScaledSeconds) task->wakeAt = g_clocks.scaled + seconds;
  if (kind == WaitKind::RealSeconds) task->wakeAt = g_clocks.real + seconds;
}

void SetSchedulerClocks(const Clocks& clocks) { g_clocks = clocks; }

RoutineScheduler::~RoutineScheduler() { StopEverything(); }

RoutineTask* RoutineScheduler::running() { return g_running; }

// Returns 0 for an invalid routine, an id no task gets because numbering starts at 1. The routine
// may already have finished when its id is returned.
std::uint64_t RoutineScheduler::Start(Component* owner, std::string name, Routine routine) {
  if (!routine.valid()) return 0;
  auto task = std::make_unique<RoutineTask>();
  task->id = nextId_++;
  task->owner = owner ? owner->handle() : Handle{};
  task->name = std::move(name);
  // Read before the move below, which takes the handle out of `routine`.
  task->leaf = routine.handle();
  task->root = std::move(routine);
  // The routine may start others and so reallocate `tasks_`, but the task itself stays put on the
  // heap. Its id is copied before `Purge`, which may free it.
  RoutineTask& ref = *task;
  tasks_.push_back(std::move(task));
  Resume(ref);
  const std::uint64_t id = ref.id;
  Purge();
  return id;
}

void RoutineScheduler::Resume(RoutineTask& task) {
  RoutineTask* previous = g_running;
  g_running = &task;
  task.wait = WaitKind::None;
  ++resumes_;
  task.leaf.resume();
  // Put back rather than cleared: a routine that starts another must find its own task here for
  // its next wait.
  g_running = previous;
  // The root is asked, not the leaf, since a finished leaf may be just a nested child. A stored
  // error ends this routine with a log line and leaves the others running.
  if (task.root.done()) {
    if (task.root.handle().promise().error) LogFailure(task);
    task.stopped = true;
  }
}

// A routine that stops itself runs on to its next suspension; the mark then keeps it from being
// resumed.
void RoutineScheduler::Stop(std::uint64_t id) {
  for (auto& t : tasks_) {
    if (t->id == id) t->stopped = true;
  }
  Purge();
}

// A null owner matches nothing, so routines without an owner are stopped by id or by
// `StopEverything`.
void RoutineScheduler::StopNamed(const Component* owner, std::string_view name) {
  for (auto& t : tasks_) {
    if (owner && t->owner == owner->handle() && t->name == name) t->stopped = true;
  }
  Purge();
}

void RoutineScheduler::StopAll(const Component* owner) {
  for (auto& t : tasks_) {
    if (owner && t->owner == owner->handle()) t->stopped = true;
  }
  Purge();
}

void RoutineScheduler::StopEverything() {
  for (auto& t : tasks_) t->stopped = true;
  Purge();
}

bool RoutineScheduler::IsRunning(std::uint64_t id) const {
  return std::any_of(tasks_.begin(), tasks_.end(), [&](const auto& t) { return t->id == id && !t->stopped; });
}

int RoutineScheduler::runningCount() const {
  return static_cast<int>(std::count_if(tasks_.begin(), tasks_.end(), [](const auto& t) { return !t->stopped; }));
}

void RoutineScheduler::Purge() {
  // A frame may only be destroyed while no routine is executing inside it.
  if (g_running) return;
  std::erase_if(tasks_, [](const auto& t) { return t->stopped; });
}

void RoutineScheduler::ResumeWhere(const std::function<bool(const RoutineTask&)>& due) {
  // Routines started during this pass have already run up to their first wait.
  const std::size_t count = tasks_.size();
  // Pointers are copied because a resumed routine may start others and grow `tasks_`; tasks
  // stopped from inside it stay allocated until the pass ends.
  std::vector<RoutineTask*> snapshot;
  snapshot.reserve(count);
  for (std::size_t i = 0; i < count; ++i) snapshot.push_back(tasks_[i].get());
  for (RoutineTask* task : snapshot) {
    if (task->stopped) continue;
    // Index 0 means no owner, so nothing is checked. Otherwise a destroyed owner or an inactive
    // object ends the routine for good: activating the object again does not continue it.
    if (task->owner.index != 0) {
      auto* owner = static_cast<Component*>(Object::Resolve(task->owner));
      if (!owner || !owner->gameObject() || !owner->gameObject()->activeInHierarchy()) {
        task->stopped = true;
        continue;
      }
    }
    if (due(*task)) Resume(*task);
  }
  Purge();
}

void RoutineScheduler::ResumeFrame(const Clocks& clocks) {
  clocks_ = clocks;
  ResumeWhere([&](const RoutineTask& t) {
    if (t.suspendedFrame >= clocks.frame) return false;
    switch (t.wait) {
      case WaitKind::NextFrame: return true;
      case WaitKind::ScaledSeconds: return clocks.scaled + kSlack >= t.wakeAt;
      case WaitKind::RealSeconds: return clocks.real + kSlack >= t.wakeAt;
      // An empty condition counts as met, so it waits just one frame.
      case WaitKind::Condition: return !t.condition || t.condition();
      default: return false;
    }
  });
}

NextWake RoutineScheduler::Next() const {
  NextWake next;
  for (const auto& task : tasks_) {
    if (task->stopped) continue;
    switch (task->wait) {
      case WaitKind::ScaledSeconds: next.scaledAt = std::min(next.scaledAt, task->wakeAt); break;
      case WaitKind::RealSeconds: next.realAt = std::min(next.realAt, task->wakeAt); break;
      // A condition is asked every frame; the other waits are for the next frame or step.
      default: next.everyFrame = true; break;
    }
  }
  return next;
}

void RoutineScheduler::ResumeEndOfFrame(const Clocks& clocks) {
  clocks_ = clocks;
  // The frame number is not compared, so a routine that began this wait earlier in the frame
  // resumes in the same one. Waiting again from here lasts until the next pass, as the snapshot
  // visits each task once.
  ResumeWhere([](const RoutineTask& t) { return t.wait == WaitKind::EndOfFrame; });
}

void RoutineScheduler::ResumeFixedStep(const Clocks& clocks) {
  clocks_ = clocks;
  ResumeWhere([](const RoutineTask& t) { return t.wait == WaitKind::FixedStep; });
}

// A `repeatRate` of zero or less means a single call. The owner must not be null.
void InvokeScheduler::Schedule(Component* owner, std::string name, double dueAt, double repeatRate) {
  pending_.push_back({nextOrder_++, owner->handle(), std::move(name), dueAt, repeatRate});
}

void InvokeScheduler::Cancel(const Component* owner, std::string_view name) {
  std::erase_if(pending_, [&](const Pending& p) { return p.owner == owner->handle() && p.name == name; });
}

void InvokeScheduler::CancelAll(const Component* owner) {
  std::erase_if(pending_, [&](const Pending& p) { return p.owner == owner->handle(); });
}

bool InvokeScheduler::IsPending(const Component* owner, std::string_view name) const {
  return std::any_of(pending_.begin(), pending_.end(),
                     [&](const Pending& p) { return p.owner == owner->handle() && p.name == name; });
}

bool InvokeScheduler::IsPending(const Component* owner) const {
  return std::any_of(pending_.begin(), pending_.end(), [&](const Pending& p) { return p.owner == owner->handle(); });
}

// A repeating call catches up on missed times: due at 1.0 with a rate of 0.5, it is called three
// times when `scaledNow` is 2.0, and is next due at 2.5.
void InvokeScheduler::RunDue(double scaledNow) {
  for (;;) {
    // Earliest due first, then in the order scheduled; one at a time, since a call may
    // schedule or cancel others.
    auto best = pending_.end();
    for (auto it = pending_.begin(); it != pending_.end(); ++it) {
      if (it->dueAt > scaledNow + kSlack) continue;
      if (best == pending_.end() || it->dueAt < best->dueAt || (it->dueAt == best->dueAt && it->order < best->order)) {
        best = it;
      }
    }
    if (best == pending_.end()) return;
    // Copied, then moved on or erased before the call is made: the method may change `pending_`
    // and invalidate `best`, and cancelling its own name must also remove the next repeat.
    Pending call = *best;
    if (call.repeatRate > 0) {
      best->dueAt += call.repeatRate;
      // A fresh number places the repeat behind calls already scheduled for the same time.
      best->order = nextOrder_++;
    } else {
      pending_.erase(best);
    }
    auto* owner = static_cast<Component*>(Object::Resolve(call.owner));
    if (!owner) {
      // The owner is gone, so all its entries go at once instead of failing one by one.
      std::erase_if(pending_, [&](const Pending& p) { return p.owner == call.owner; });
      continue;
    }
    ++calls_;
    owner->CallByName(call.name);
  }
}

double InvokeScheduler::NextDue() const {
  double due = std::numeric_limits<double>::infinity();
  for (const Pending& p : pending_) due = std::min(due, p.dueAt);
  return due;
}

}  // namespace engine
