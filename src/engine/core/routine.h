#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class RoutineScheduler;
struct RoutineTask;

/// A routine: a C++20 coroutine the engine resumes at its waits. Write it as a function
/// returning `Routine` that uses `co_await WaitForSeconds(...)` and friends; start it with
/// `Component::StartCoroutine`. A `Routine` owns its frame; it is started lazily, and the
/// start runs it at once up to its first wait (as the game's timing relies on).
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    std::coroutine_handle<> continuation;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
        auto next = h.promise().continuation;
        return next ? next : std::noop_coroutine();
      }
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  [[nodiscard]] bool valid() const { return static_cast<bool>(handle_); }
  [[nodiscard]] bool done() const { return !handle_ || handle_.done(); }
  [[nodiscard]] Handle handle() const { return handle_; }

  /// Awaiting a routine runs it as a child: it starts at once, and the awaiting routine goes
  /// on right after the child finishes.
  struct Awaiter {
    Handle child;
    bool await_ready() const noexcept { return !child || child.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) noexcept;
    void await_resume() const {
      if (child && child.promise().error) std::rethrow_exception(child.promise().error);
    }
  };
  Awaiter operator co_await() const& noexcept { return Awaiter{handle_}; }

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

/// What a suspended routine waits for.
enum class WaitKind { None, ScaledSeconds, RealSeconds, NextFrame, EndOfFrame, FixedStep, Condition };

/// Shared base of the wait awaitables: records the wait on the routine being resumed.
struct WaitAwaiter {
  WaitKind kind;
  double seconds = 0;
  std::function<bool()> condition;

  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h) const;
  void await_resume() const noexcept {}
};

/// Waits this many seconds of scaled game time; stands still while the time scale is 0.
[[nodiscard]] inline WaitAwaiter WaitForSeconds(float seconds) { return {WaitKind::ScaledSeconds, seconds, {}}; }
/// Waits this many seconds of real time, whatever the time scale.
[[nodiscard]] inline WaitAwaiter WaitForSecondsRealtime(float seconds) { return {WaitKind::RealSeconds, seconds, {}}; }
/// Resumes in the routine phase of the next frame.
[[nodiscard]] inline WaitAwaiter NextFrame() { return {WaitKind::NextFrame, 0, {}}; }
/// Resumes after this frame has been drawn.
[[nodiscard]] inline WaitAwaiter EndOfFrame() { return {WaitKind::EndOfFrame, 0, {}}; }
/// Resumes right after the next fixed step.
[[nodiscard]] inline WaitAwaiter NextFixedStep() { return {WaitKind::FixedStep, 0, {}}; }
/// Resumes in the first routine phase in which the condition holds (checked once per frame).
[[nodiscard]] inline WaitAwaiter WaitUntil(std::function<bool()> condition) {
  return {WaitKind::Condition, 0, std::move(condition)};
}
/// Resumes in the first routine phase in which the condition no longer holds.
[[nodiscard]] inline WaitAwaiter WaitWhile(std::function<bool()> condition) {
  return {WaitKind::Condition, 0, [c = std::move(condition)] { return !c(); }};
}

}  // namespace engine
