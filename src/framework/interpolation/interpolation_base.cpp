/*
 * Runs an interpolation as a small state machine that is resumed frame by frame. `BeginRun` enters
 * the start delay, `IsDue` tells whether the current phase may go on, and `ResumeRun` carries it
 * forward until it waits again or ends. Passes alternate with repeat intervals until the repeat
 * count is used up, and then `Terminate` ends the run. User callbacks may restart, reset or
 * terminate the interpolation at any point, so the run number is compared after them and a stale
 * run returns without touching the state further.
 */
#include "framework/interpolation/interpolation_base.h"

#include "engine/core/time.h"
#include "framework/core/debugger.h"
#include "framework/core/quaternion.h"
#include "framework/core/rect_offset.h"
#include "framework/core/vector4.h"
#include "framework/core/zarnith.h"

namespace zarnith {
namespace {
// A real-time wait is over once its clock is within this of the wake time, as the engine's
// own waits are, so a summed 1/60 s step does not cost an extra frame.
constexpr double kWaitSlack = 1e-6;
}  // namespace

const std::unordered_set<std::type_index>& InterpolationBase::SupportedTypes() {
  static const std::unordered_set<std::type_index> kinds{
      typeid(float),      typeid(std::int32_t),  typeid(engine::Vector2), typeid(engine::Vector3), typeid(Vector4),
      typeid(Quaternion), typeid(engine::Color), typeid(engine::Rect),    typeid(RectOffset),
  };
  return kinds;
}

bool InterpolationBase::IsSupported(const std::type_info& kind) { return SupportedTypes().contains(kind); }

InterpolationBase& InterpolationBase::Start() {
  // Checked before the flags change, so a refused start leaves them as they were.
  if (mEaseType == EaseTypes::Custom && !mCustomEase) {
    Debugger::LogError("Animation Curve cannot be null for EaseType.Custom.");
    return *this;
  }
  if (mType && !IsSupported(*mType)) {
    // Refused before any state changes; StartInterpolation raises the error.
    Zarnith::StartInterpolation(*this);
    return *this;
  }
  // Clearing this lets an ended interpolation start again; left set, it would make `ResumeRun`
  // give up after the start delay.
  mIsTerminated = false;
  mIsPlaying = false;
  mIspaused = false;
  mIsStarted = true;
  Zarnith::StartInterpolation(*this);
  return *this;
}

InterpolationBase& InterpolationBase::OnComplete(InterpolableCallback action) {
  // Empty callbacks are dropped because `RunCompleteActions` calls the entries without a check,
  // and calling an empty std::function throws.
  if (action) mCompleteCallbacks.push_back(std::move(action));
  return *this;
}

InterpolationBase& InterpolationBase::SetSceneObject(engine::GameObject* sceneObject) {
  mSceneObject = sceneObject;
  // Lets `ContinuePass` tell an object that has gone from one that was never set. Passing null
  // counts as set, so such a run terminates at its next pass step.
  mHasSceneObject = true;
  return *this;
}

InterpolationBase& InterpolationBase::SetCached() {
  mIsCached = true;
  return *this;
}

InterpolationBase& InterpolationBase::Terminate() {
  // Makes a repeated call harmless: the flags change before the callback runs, so a callback that
  // calls `Terminate` again returns here.
  if (!mIsStarted || mIsTerminated) return *this;
  mIspaused = false;
  mIsTerminated = true;
  mIsPlaying = false;
  mIsStarted = false;
  if (mTerminateCallback) mTerminateCallback(*this);
  // Read after the callback, which can therefore still call `SetCached` to prevent recycling.
  if (!mIsCached) Zarnith::RecycleInterpolation(*this);
  return *this;
}

bool InterpolationBase::CanBeInterpolated() {
  bool visible = true;
  if (mDisableOnHide) {
    if (const engine::GameObject* object = mSceneObject.get()) visible = object->activeInHierarchy();
  }
  // `Interpolate` does nothing while this is false, so this check has to come before it on each
  // frame.
  mIsPlaying = visible;
  return visible;
}

InterpolationBase& InterpolationBase::SetEaseType(EaseTypes type) {
  mEaseType = type;
  return *this;
}

InterpolationBase& InterpolationBase::SetCustomEase(AnimationCurvePtr curve) {
  mCustomEase = std::move(curve);
  return *this;
}

InterpolationBase& InterpolationBase::SetLoopType(LoopTypes type) {
  mLoopType = type;
  return *this;
}

InterpolationBase& InterpolationBase::SetRepeatCount(std::int32_t count) {
  mRepeatCount = count;
  return *this;
}

InterpolationBase& InterpolationBase::SetStartDelay(float seconds) {
  mStartDelay = seconds;
  return *this;
}

InterpolationBase& InterpolationBase::SetRepeatInterval(float seconds) {
  mRepeatInterval = seconds;
  return *this;
}

InterpolationBase& InterpolationBase::SetRotationMode(RotationModes mode) {
  mRotationMode = mode;
  return *this;
}

InterpolationBase& InterpolationBase::SetDisableOnPause(bool value) {
  mDisableOnPause = value;
  return *this;
}

InterpolationBase& InterpolationBase::SetDisableOnHide(bool value) {
  mDisableOnHide = value;
  return *this;
}

InterpolationBase& InterpolationBase::SetTimeScale(float value) {
  mTimeScale = value;
  return *this;
}

InterpolationBase& InterpolationBase::SetStartCallback(InterpolableCallback callback) {
  mStartCallback = std::move(callback);
  return *this;
}

InterpolationBase& InterpolationBase::SetUpdateCallback(InterpolableCallback callback) {
  mUpdateCallback = std::move(callback);
  return *this;
}

InterpolationBase& InterpolationBase::SetCompleteCallback(InterpolableCallback callback) {
  // Tells a running `RunCompleteActions` that the list was replaced, so it does not put the old
  // actions back.
  ++mCompleteEpoch;
  mCompleteCallbacks.clear();
  return OnComplete(std::move(callback));
}

InterpolationBase& InterpolationBase::SetTerminateCallback(InterpolableCallback callback) {
  mTerminateCallback = std::move(callback);
  return *this;
}

InterpolationBase& InterpolationBase::SetPauseCallback(InterpolableCallback callback) {
  mPauseCallback = std::move(callback);
  return *this;
}

void InterpolationBase::ResetSettings(float duration) {
  // Both counters move so that a run or an action list still on the call stack sees that its
  // interpolation was reset under it.
  ++mRunGeneration;
  ++mCompleteEpoch;
  mPhase = RunPhase::Idle;
  mSceneObject = nullptr;
  mIsTerminated = false;
  mIsPlaying = false;
  mHasSceneObject = false;
  mIsStarted = false;
  mRepeatCount = 0;
  mCurrentTime = 0.f;
  mDuration = duration;
  mStartDelay = 0.f;
  mRepeatInterval = 0.f;
  mLastTimeScale = 1.f;
  mEaseType = EaseTypes::Linear;
  mLoopType = LoopTypes::Restart;
  mRotationMode = RotationModes::Around360;
  mDisableOnPause = true;
  mDisableOnHide = true;
  mCustomEase = nullptr;
  mTimeScale = 1.f;
  mStartCallback = nullptr;
  mUpdateCallback = nullptr;
  mPauseCallback = nullptr;
  // clear() keeps the capacity, so a pooled interpolation reuses it without allocating.
  mCompleteCallbacks.clear();
  mTerminateCallback = nullptr;
}

void InterpolationBase::BeginRun() {
  ++mRunGeneration;
  mTimer = 0.f;
  mLoopCount = 0;
  // Even a delay of 0 puts the start off to a later frame, because the wait records the current
  // one.
  WaitRealTime(RunPhase::StartDelay, mStartDelay);
}

// Stops the run silently: no callback is called, and the flags and settings stay.
void InterpolationBase::AbandonRun() {
  ++mRunGeneration;
  mPhase = RunPhase::Idle;
}

bool InterpolationBase::IsDue() const {
  // The frame test limits progress to one step per frame, however often this is asked.
  if (mPhase == RunPhase::Idle || mSuspendedFrame >= engine::Time::frameCount) return false;
  if (mPhase == RunPhase::Pass) return true;
  return engine::Time::preciseRealtime + kWaitSlack >= mWakeAt;
}

void InterpolationBase::WaitRealTime(RunPhase phase, float seconds) {
  mPhase = phase;
  // Uses the real clock, so delays and intervals ignore the game's time scale and `mTimeScale`.
  mWakeAt = engine::Time::preciseRealtime + seconds;
  mSuspendedFrame = engine::Time::frameCount;
}

float InterpolationBase::FrameStep() const {
  // A zero scaled step is taken as a paused game; interpolations told not to stop then go on with
  // the unscaled step.
  if (!mDisableOnPause && engine::Time::deltaTime == 0.f) return engine::Time::unscaledDeltaTime;
  return engine::Time::deltaTime;
}

void InterpolationBase::ResumeRun() {
  const std::uint64_t run = mRunGeneration;
  switch (mPhase) {
    case RunPhase::StartDelay:
      // Terminated while it waited to begin: it never begins.
      if (mIsTerminated) {
        mPhase = RunPhase::Idle;
        return;
      }
      if (mStartCallback) {
        mStartCallback(*this);
        if (!IsCurrentRun(run)) return;
      }
      NextPass(run);
      return;
    case RunPhase::RepeatInterval: NextPass(run); return;
    case RunPhase::Pass: ContinuePass(run); return;
    case RunPhase::Idle: return;
  }
}

void InterpolationBase::NextPass(std::uint64_t run) {
  // The count is of repeats after the first pass: with 2, passes start at loop counts 0, 1 and 2,
  // and 3 ends the run. -1 repeats without end.
  if (mRepeatCount != -1 && mLoopCount > mRepeatCount) {
    // Set before `Terminate`, whose callback may start a new run; setting it afterwards would
    // overwrite that run's phase.
    mPhase = RunPhase::Idle;
    Terminate();
    return;
  }
  mTimer = 0.f;
  ContinuePass(run);
}

void InterpolationBase::ContinuePass(std::uint64_t run) {
  // The body runs at most once per call, as it ends in a break or a return. A duration of 0 or
  // less skips it, so the pass completes without calling the setter or the update callback.
  while (mTimer < mDuration) {
    if (mHasSceneObject && !mSceneObject) {
      mPhase = RunPhase::Idle;
      Terminate();
      return;
    }
    if (mIsTerminated) break;
    if (CanBeInterpolated()) {
      mTimer += FrameStep() * mTimeScale;
      // The last step may exceed 1: with a duration of 1, a timer of 0.98 and a step of 0.05 give
      // 1.03, for which the easing equations return the end value.
      Interpolate(mTimer / mDuration);
      if (!IsCurrentRun(run)) return;
      if (mUpdateCallback) {
        mUpdateCallback(*this);
        if (!IsCurrentRun(run)) return;
      }
    }
    // The frame on which the timer reaches the duration ends the pass.
    if (mTimer >= mDuration || mIsTerminated) break;
    // Also reached while the object is hidden: the timer stands still and the check is made again
    // next frame.
    mPhase = RunPhase::Pass;
    mSuspendedFrame = engine::Time::frameCount;
    return;
  }
  // A terminated pass is not counted and runs no complete actions.
  if (mIsTerminated) {
    mPhase = RunPhase::Idle;
    return;
  }
  if (mRepeatCount != -1) ++mLoopCount;
  // Swaps the ends after the pass, so the next one plays back the other way.
  if (mLoopType == LoopTypes::Reverse) Reverse();
  if (!RunCompleteActions(run)) return;
  WaitRealTime(RunPhase::RepeatInterval, mRepeatInterval);
}

bool InterpolationBase::RunCompleteActions(std::uint64_t run) {
  if (mCompleteCallbacks.empty()) return true;
  // The actions run from a list of their own: an action may add actions, replace them or
  // reset the interpolation, and none of that may destroy the action that is running.
  // Moving the list steals its buffer, so this allocates nothing.
  const std::uint64_t epoch = mCompleteEpoch;
  std::vector<InterpolableCallback> actions = std::move(mCompleteCallbacks);
  // A moved-from vector has an unspecified content, so it is emptied explicitly before actions add
  // to it.
  mCompleteCallbacks.clear();
  bool current = true;
  for (std::size_t i = 0; i < actions.size(); ++i) {
    actions[i](*this);
    if (!IsCurrentRun(run)) {
      current = false;
      break;
    }
  }
  // An unchanged epoch means that nobody replaced the list, so it is put back even if a restart
  // cut the actions short. Otherwise the old actions are dropped on return.
  if (mCompleteEpoch == epoch) {
    // Actions added while these ran come after them.
    std::vector<InterpolableCallback> added = std::move(mCompleteCallbacks);
    mCompleteCallbacks = std::move(actions);
    for (auto& action : added) mCompleteCallbacks.push_back(std::move(action));
  }
  return current;
}

}  // namespace zarnith
