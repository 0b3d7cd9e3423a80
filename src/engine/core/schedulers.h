#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {

class Component;

/// Precise clocks the schedulers compare against (the float `Time` fields drift).
struct Clocks {
  double scaled = 0;
  double real = 0;
  int frame = 0;
};

/// When a routine next needs the loop: every frame, or at the earliest of a time on each clock
/// (infinity for none).
struct NextWake {
  bool everyFrame = false;
  double scaledAt = std::numeric_limits<double>::infinity();
  double realAt = std::numeric_limits<double>::infinity();
};

/// Sets the clocks that waits started from now on measure against (the engine, each frame).
void SetSchedulerClocks(const Clocks& clocks);

/// One started routine and what it waits for.
struct RoutineTask {
  std::uint64_t id = 0;
  Handle owner;
  std::string name;
  Routine root;
  std::coroutine_handle<> leaf;
  WaitKind wait = WaitKind::None;
  double wakeAt = 0;
  int suspendedFrame = 0;
  std::function<bool()> condition;
  bool stopped = false;
};

/// Runs routines: starts them, resumes each when its wait is over, stops them by id, name or
/// owner. A routine is never resumed in the frame in which it last waited, except for the
/// end-of-frame and fixed-step waits.
class RoutineScheduler {
 public:
  RoutineScheduler() = default;
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;
  ~RoutineScheduler();

  std::uint64_t Start(Component* owner, std::string name, Routine routine);
  void Stop(std::uint64_t id);
  void StopNamed(const Component* owner, std::string_view name);
  void StopAll(const Component* owner);
  void StopEverything();
  [[nodiscard]] bool IsRunning(std::uint64_t id) const;
  [[nodiscard]] int runningCount() const;

  /// Resumes every routine whose timed, next-frame or condition wait is over.
  void ResumeFrame(const Clocks& clocks);
  void ResumeEndOfFrame(const Clocks& clocks);
  void ResumeFixedStep(const Clocks& clocks);

  /// What the routines wait for: a frame, or the earliest timed wait.
  [[nodiscard]] NextWake Next() const;
  /// Resumptions so far (a frame that resumed one is not a resting frame).
  [[nodiscard]] std::uint64_t resumeCount() const { return resumes_; }

  /// The task being resumed right now (the wait awaiters record on it).
  static RoutineTask* running();

 private:
  void Resume(RoutineTask& task);
  void ResumeWhere(const std::function<bool(const RoutineTask&)>& due);
  void Purge();

  std::vector<std::unique_ptr<RoutineTask>> tasks_;
  std::uint64_t nextId_ = 1;
  std::uint64_t resumes_ = 0;
  Clocks clocks_;
};

/// Calls scheduled by method name: `Invoke("SaveBoardData", 0.2f)`.
class InvokeScheduler {
 public:
  void Schedule(Component* owner, std::string name, double dueAt, double repeatRate);
  void Cancel(const Component* owner, std::string_view name);
  void CancelAll(const Component* owner);
  [[nodiscard]] bool IsPending(const Component* owner, std::string_view name) const;
  [[nodiscard]] bool IsPending(const Component* owner) const;
  /// Calls every invoke due by `scaledNow`, earliest first.
  void RunDue(double scaledNow);
  void Clear() { pending_.clear(); }
  /// The scaled time of the earliest pending call (infinity for none).
  [[nodiscard]] double NextDue() const;
  /// Calls made so far.
  [[nodiscard]] std::uint64_t callCount() const { return calls_; }

 private:
  struct Pending {
    std::uint64_t order;
    Handle owner;
    std::string name;
    double dueAt;
    double repeatRate;
  };
  std::vector<Pending> pending_;
  std::uint64_t nextOrder_ = 0;
  std::uint64_t calls_ = 0;
};

}  // namespace engine
