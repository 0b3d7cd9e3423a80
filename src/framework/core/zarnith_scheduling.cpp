/*
 * Runs callers' actions over time as coroutines on the host: for a duration, after a delay, while
 * or once a predicate holds, or around a scene load. The public methods pass a routine to
 * StartOnHost, which drops it when there is no host. The routines do the waiting and differ mainly
 * in the clock they follow and in whether they resume each frame or each fixed step. SlowMotion is
 * built on For, so its length is counted in scaled time.
 */
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "framework/core/zarnith.h"

namespace zarnith {
namespace {
// A time is reached once its clock is within this of it, as the engine's waits treat it,
// so that summed 1/60 s steps do not cost an extra frame.
constexpr double kTimeSlack = 1e-6;

void Require(const Zarnith::Action& action, const char* operation) {
  if (!action) throw std::invalid_argument(std::string(operation) + " needs an action");
}

double ScaledNow() { return engine::Time::preciseTime; }
double UnscaledNow() { return engine::Time::unscaledTime; }
// Real time at the moment of the call, not at the start of the frame.
double RealNow() {
  if (engine::Engine* engine = engine::Engine::current()) return engine->backend().Now();
  return engine::Time::preciseRealtime;
}

// The arguments are taken by value because the routine outlives the call that made it. The action
// runs before the first wait and then once a frame: 0.05 s at 60 frames a second gives three runs,
// at 0, 1/60 and 2/60 s, and the callback at 3/60 s. A duration of zero goes straight to the
// callback.
engine::Routine ForRoutine(float duration, Zarnith::Action action, Zarnith::Action callback, double (*now)()) {
  const double end = now() + duration;
  for (;;) {
    if (now() + kTimeSlack < end) {
      action();
      co_await engine::NextFrame();
    } else {
      if (callback) callback();
      co_return;
    }
  }
}

engine::Routine AfterRoutine(float delay, Zarnith::Action action, bool realTime) {
  if (realTime) {
    co_await engine::WaitForSecondsRealtime(delay);
  } else {
    co_await engine::WaitForSeconds(delay);
  }
  action();
}

// The predicate is tested before each run of the action, so one that is false from the start leads
// to the callback alone.
engine::Routine WhileRoutine(Zarnith::Predicate predicate, Zarnith::Action action, Zarnith::Action callback) {
  for (;;) {
    if (!predicate()) {
      if (callback) callback();
      co_return;
    }
    if (action) action();
    co_await engine::NextFixedStep();
  }
}

// A predicate that already holds lets the action run without waiting for a frame.
engine::Routine WhenRoutine(Zarnith::Predicate predicate, Zarnith::Action action) {
  while (!predicate()) co_await engine::NextFrame();
  if (action) action();
}

engine::Routine WaitForRoutine(float delay) {
  const double end = RealNow() + delay;
  while (RealNow() + kTimeSlack < end) co_await engine::NextFrame();
}

// The level name is a copy, since it must last through the wait below.
engine::Routine LoadLevelRoutine(std::string level, float delay) {
  co_await engine::WaitForSecondsRealtime(delay);
  // Clearing stops this routine too; it still runs on to its end, since it waits no more.
  Zarnith::Clear();
  if (engine::Engine* engine = engine::Engine::current()) engine->LoadScene(level);
  if (Zarnith::onSceneChanged.HasSubscribers()) Zarnith::onSceneChanged.Raise();
}
}  // namespace

void Zarnith::StartOnHost(engine::Routine routine) {
  if (Zarnith* host = Instance()) host->StartCoroutine(std::move(routine));
}

void Zarnith::For(float duration, Action action, Action callback) {
  Require(action, "For");
  StartOnHost(ForRoutine(duration, std::move(action), std::move(callback), &ScaledNow));
}

void Zarnith::ForRealTime(float duration, Action action, Action callback) {
  Require(action, "ForRealTime");
  StartOnHost(ForRoutine(duration, std::move(action), std::move(callback), &UnscaledNow));
}

void Zarnith::After(float delay, Action action) {
  Require(action, "After");
  StartOnHost(AfterRoutine(delay, std::move(action), false));
}

void Zarnith::AfterRealTime(float delay, Action action) {
  Require(action, "AfterRealTime");
  StartOnHost(AfterRoutine(delay, std::move(action), true));
}

void Zarnith::While(Predicate predicate, Action action, Action callback) {
  if (!predicate) throw std::invalid_argument("While needs a predicate");
  StartOnHost(WhileRoutine(std::move(predicate), std::move(action), std::move(callback)));
}

void Zarnith::When(Predicate predicate, Action action) {
  if (!predicate) throw std::invalid_argument("When needs a predicate");
  StartOnHost(WhenRoutine(std::move(predicate), std::move(action)));
}

engine::Routine Zarnith::WaitFor(float delay) { return WaitForRoutine(delay); }

void Zarnith::SlowMotion(float duration, std::int32_t scaleFactor, Action callback) {
  // Zero would divide by zero and a negative factor would give a negative time scale; such a call
  // ends here without the callback.
  if (scaleFactor <= 0) return;
  const float scale = 1.f / static_cast<float>(scaleFactor);
  // The duration is divided because For counts scaled time: 2 s at factor 4 becomes 0.5 scaled
  // seconds, which last 2 real seconds at scale 0.25. The fixed step shrinks alike, to 0.005, so
  // the number of steps per real second stays the same.
  For(
      duration / static_cast<float>(scaleFactor),
      [scale] {
        engine::Time::timeScale = scale;
        engine::Time::fixedDeltaTime = engine::Time::timeScale * 0.02f;
      },
      [callback = std::move(callback)] {
        engine::Time::timeScale = 1.f;
        engine::Time::fixedDeltaTime = 0.02f;
        if (callback) callback();
      });
}

void Zarnith::DOCoroutine(engine::Routine routine) { StartOnHost(std::move(routine)); }

void Zarnith::LoadLevelAfterDelay(const std::string& level, float delay) {
  // Time is set running at once, before the delay, so a paused game does not carry its zero scale
  // into the new level.
  engine::Time::timeScale = 1.f;
  StartOnHost(LoadLevelRoutine(level, delay));
}

// A zero time scale counts as well, so a stop made without the pause flag is also seen.
bool Zarnith::IsOnPause() { return IsPaused() || engine::Time::timeScale == 0.f; }

bool Zarnith::IsPaused() {
  const Zarnith* host = Instance();
  return host && host->mIsPaused;
}

}  // namespace zarnith
