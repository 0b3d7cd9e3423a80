#pragma once

#include <cstdint>
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <unordered_set>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "framework/interpolation/animation_curve.h"
#include "framework/interpolation/ease_types.h"
#include "framework/interpolation/interpolable.h"
#include "framework/interpolation/loop_types.h"
#include "framework/interpolation/rotation_modes.h"

namespace zarnith {

class Zarnith;

/// Everything of an interpolation that does not depend on its value kind: the settings, the
/// five callbacks, the state flags and the driving routine that the host resumes once per
/// frame. Interpolations are shared (`std::shared_ptr`) between their creator, the host while
/// they run, and their pool.
///
/// The driving routine: wait the start delay (real time), call `StartCallback`, then run
/// passes. A pass advances a timer by the frame step × `TimeScale` every frame until it
/// reaches the duration, handing the eased value to the setter each frame; after a pass the
/// repeat count grows (unless it is −1, forever), a `Reverse` loop swaps start and end, the
/// complete actions run and the routine waits the repeat interval (real time). It terminates
/// once more passes ran than `RepeatCount` allows. A hidden bound object holds the timer; a
/// destroyed one terminates the interpolation.
class InterpolationBase : public Interpolable, public std::enable_shared_from_this<InterpolationBase> {
 public:
  ~InterpolationBase() override = default;
  InterpolationBase(const InterpolationBase&) = delete;
  InterpolationBase& operator=(const InterpolationBase&) = delete;

  /// The kinds `Zarnith::To` and `Zarnith::StartInterpolation` accept: float, 32-bit integer,
  /// 2-, 3- and 4-component vectors, rotations, colours, rectangles and rectangle offsets.
  [[nodiscard]] static const std::unordered_set<std::type_index>& SupportedTypes();
  [[nodiscard]] static bool IsSupported(const std::type_info& kind);

  /// Starts the driving routine. With the ease type `Custom` and no curve, the error is
  /// logged and nothing starts. Starting again while running abandons the earlier run.
  InterpolationBase& Start() override;
  /// Appends an action to the complete actions (earlier ones run first).
  InterpolationBase& OnComplete(InterpolableCallback action) override;
  /// Binds the interpolation to a scene object: it stands still while the object is hidden
  /// (see `IsDisableOnHide`) and terminates once the object is destroyed.
  InterpolationBase& SetSceneObject(engine::GameObject* sceneObject);
  /// Marks the interpolation as owned by its creator: it is never returned to a pool, keeps
  /// its settings and callbacks when it ends and may be started again.
  InterpolationBase& SetCached();
  /// Swaps the start and end values.
  virtual InterpolationBase& Reverse() = 0;
  /// Ends a started interpolation: the termination callback runs, and a non-cached one goes
  /// back to its pool. Does nothing when it is not running.
  InterpolationBase& Terminate();
  /// Hands the value eased at the normalised `time` to the setter; does nothing unless the
  /// last visibility test passed.
  virtual InterpolationBase& Interpolate(float time) = 0;
  /// The visibility test: true unless the interpolation stands still for a hidden bound
  /// object and its object (or an ancestor) is inactive. Stored as `IsPlaying`.
  bool CanBeInterpolated();

  // Settings; each setter returns the interpolation so that calls chain.
  InterpolationBase& SetEaseType(EaseTypes type);
  /// The curve for the ease type `Custom`.
  InterpolationBase& SetCustomEase(AnimationCurvePtr curve);
  InterpolationBase& SetLoopType(LoopTypes type);
  /// Passes after the first one; −1 repeats until terminated.
  InterpolationBase& SetRepeatCount(std::int32_t count);
  /// Seconds of real time before the first pass.
  InterpolationBase& SetStartDelay(float seconds);
  /// Seconds of real time after each pass.
  InterpolationBase& SetRepeatInterval(float seconds);
  InterpolationBase& SetRotationMode(RotationModes mode);
  /// When set (the default), the timer stands still while the host's time scale is 0;
  /// otherwise it runs on unscaled time then.
  InterpolationBase& SetDisableOnPause(bool value);
  /// When set (the default), the timer stands still while the bound object is hidden.
  InterpolationBase& SetDisableOnHide(bool value);
  /// Multiplier on the frame step.
  InterpolationBase& SetTimeScale(float value);

  InterpolationBase& SetStartCallback(InterpolableCallback callback);
  InterpolationBase& SetUpdateCallback(InterpolableCallback callback);
  /// Replaces all complete actions by this one (none when empty).
  InterpolationBase& SetCompleteCallback(InterpolableCallback callback);
  InterpolationBase& SetTerminateCallback(InterpolableCallback callback);
  /// Stored only: no operation pauses a single interpolation.
  InterpolationBase& SetPauseCallback(InterpolableCallback callback);

  /// The callbacks as set; the complete actions in the order they run.
  [[nodiscard]] const InterpolableCallback& StartCallback() const { return mStartCallback; }
  [[nodiscard]] const InterpolableCallback& UpdateCallback() const { return mUpdateCallback; }
  [[nodiscard]] const std::vector<InterpolableCallback>& CompleteCallback() const { return mCompleteCallbacks; }
  [[nodiscard]] const InterpolableCallback& TerminateCallback() const { return mTerminateCallback; }

  /// The bound object (null when none or destroyed), the state flags and the settings.
  [[nodiscard]] engine::GameObject* SceneObject() const { return mSceneObject.get(); }
  [[nodiscard]] bool HasSceneObject() const { return mHasSceneObject; }
  [[nodiscard]] bool IsCached() const { return mIsCached; }
  [[nodiscard]] bool IsPlaying() const { return mIsPlaying; }
  [[nodiscard]] bool IsTerminated() const { return mIsTerminated; }
  [[nodiscard]] bool IsStarted() const { return mIsStarted; }
  [[nodiscard]] float TimeScale() const { return mTimeScale; }
  [[nodiscard]] bool IsDisableOnHide() const { return mDisableOnHide; }
  [[nodiscard]] bool IsDisableOnPause() const { return mDisableOnPause; }
  [[nodiscard]] EaseTypes EaseType() const { return mEaseType; }
  [[nodiscard]] const AnimationCurvePtr& CustomEase() const { return mCustomEase; }
  [[nodiscard]] RotationModes RotationMode() const { return mRotationMode; }
  [[nodiscard]] float Duration() const { return mDuration; }
  [[nodiscard]] std::int32_t RepeatCount() const { return mRepeatCount; }
  [[nodiscard]] float StartDelay() const { return mStartDelay; }
  [[nodiscard]] float RepeatInterval() const { return mRepeatInterval; }
  [[nodiscard]] LoopTypes LoopType() const { return mLoopType; }
  /// Seconds into the pass at the last `Interpolate`.
  [[nodiscard]] float CurrentTime() const { return mCurrentTime; }
  /// The value kind.
  [[nodiscard]] const std::type_info& Kind() const { return *mType; }

 protected:
  InterpolationBase() = default;
  /// Returns every setting and callback to its default for a new use; keeps the kind, the
  /// cached and the paused flags.
  void ResetSettings(float duration);
  void SetKind(const std::type_info& kind) {
    if (!mType) mType = &kind;
  }

  engine::Ref<engine::GameObject> mSceneObject;
  const std::type_info* mType = nullptr;
  bool mIsTerminated = false;
  bool mIsPlaying = false;
  bool mIspaused = false;
  bool mHasSceneObject = false;
  bool mIsStarted = false;
  bool mIsCached = false;
  std::int32_t mRepeatCount = 0;
  float mCurrentTime = 0.f;
  float mDuration = 0.f;
  float mStartDelay = 0.f;
  float mRepeatInterval = 0.f;
  float mLastTimeScale = 1.f;
  EaseTypes mEaseType = EaseTypes::Linear;
  LoopTypes mLoopType = LoopTypes::Restart;
  RotationModes mRotationMode = RotationModes::Around360;
  bool mDisableOnPause = true;
  bool mDisableOnHide = true;
  AnimationCurvePtr mCustomEase;
  float mTimeScale = 1.f;
  InterpolableCallback mStartCallback;
  InterpolableCallback mUpdateCallback;
  InterpolableCallback mPauseCallback;
  std::vector<InterpolableCallback> mCompleteCallbacks;
  InterpolableCallback mTerminateCallback;

 private:
  friend class Zarnith;
  enum class RunPhase { Idle, StartDelay, Pass, RepeatInterval };

  // The driving routine's steps, resumed by the host.
  void BeginRun();
  [[nodiscard]] bool IsDue() const;
  void ResumeRun();
  void NextPass(std::uint64_t run);
  void ContinuePass(std::uint64_t run);
  /// Runs the complete actions; false when the run ended meanwhile.
  bool RunCompleteActions(std::uint64_t run);
  void WaitRealTime(RunPhase phase, float seconds);
  [[nodiscard]] float FrameStep() const;
  [[nodiscard]] bool IsCurrentRun(std::uint64_t run) const { return mRunGeneration == run; }
  /// Drops the running routine without any further callback (host clear).
  void AbandonRun();

  // Changes whenever the interpolation is reset, started again or abandoned, so a routine
  // that outlived its run recognises itself as stale.
  std::uint64_t mRunGeneration = 0;
  // Changes whenever the complete actions are replaced wholesale.
  std::uint64_t mCompleteEpoch = 0;
  RunPhase mPhase = RunPhase::Idle;
  double mWakeAt = 0;
  int mSuspendedFrame = 0;
  float mTimer = 0.f;
  std::int32_t mLoopCount = 0;
};

}  // namespace zarnith
