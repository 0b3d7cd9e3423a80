#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "framework/core/event.h"
#include "framework/core/log_type.h"
#include "framework/core/singleton.h"
#include "framework/core/type_name.h"
#include "framework/interpolation/interpolation.h"
#include "framework/interpolation/interpolation_manager.h"

namespace engine {
class Button;
}  // namespace engine

namespace zarnith {

/// The framework's host: the one persistent component that runs every interpolation and
/// every scheduled operation of the framework, and its static facade. It is created on
/// demand by the first call that needs it and survives scene loads. Everything here runs on
/// the main thread.
///
/// Interpolations are resumed once per frame after the frame's routines (in the host's
/// LateUpdate); the scheduled operations are routines of the host. `Clear()` stops both.
class Zarnith : public Singleton<Zarnith> {
 public:
  using Action = std::function<void()>;
  using Predicate = std::function<bool()>;

  /// The name under which a host created on demand first appears; `StartEngine` renames it.
  static constexpr const char* kFullTypeName = "ZarnithEngine.Zarnith";
  static constexpr const char* Version = "1.2.0";

  /// What the logger lets through while logging is on; nothing in the program changes it.
  static inline LogType LoggingType = LogType::Default;

  /// Raised after the framework has loaded a scene (`LoadLevelAfterDelay`). The host's
  /// `Clear` is subscribed to it.
  static inline Event onSceneChanged;

  /// An interpolation of kind T from `startValue` to `endValue` over `duration` seconds that
  /// hands each eased value to `setter`. It comes from the host's pool of T, reset and not
  /// started: call `Start()`. Throws std::invalid_argument for a kind that cannot be
  /// interpolated (see `InterpolationBase::SupportedTypes`). Without a running engine it is
  /// a fresh interpolation of no pool.
  template <class T>
  [[nodiscard]] static std::shared_ptr<Interpolation<T>> To(
      T startValue, T endValue, float duration, std::type_identity_t<typename Interpolation<T>::Setter> setter) {
    RequireSupported(typeid(T));
    Zarnith* host = Instance();
    if (!host || !host->mInterpolationManager) {
      return std::make_shared<Interpolation<T>>(std::move(startValue), std::move(endValue), duration,
                                                std::move(setter));
    }
    return host->mInterpolationManager->Pop<T>(std::move(startValue), std::move(endValue), duration, std::move(setter));
  }

  /// The same as `To(startValue, endValue, duration, setter)`.
  template <class T>
  [[nodiscard]] static std::shared_ptr<Interpolation<T>> To(
      T startValue, std::type_identity_t<typename Interpolation<T>::Setter> setter, T endValue, float duration) {
    return To<T>(std::move(startValue), std::move(endValue), duration, std::move(setter));
  }

  /// Starts the driving routine of an interpolation (its `Start()` calls this). Throws
  /// std::invalid_argument for an unsupported kind, std::logic_error for an interpolation
  /// that no std::shared_ptr owns. Without a running engine nothing runs.
  static void StartInterpolation(InterpolationBase& interpolation);
  /// Hands a non-cached interpolation back to its kind's pool (its `Terminate()` calls this).
  static void RecycleInterpolation(InterpolationBase& interpolation);

  /// The host's one-time start (run when the component wakes): subscribes `Clear` to
  /// `onSceneChanged` once, creates the pools, clears, and renames the host's object to
  /// "<---[Zarnith Engine] version 1.2.0--->".
  void StartEngine();
  /// Stops every routine and interpolation running on the host (none of them gets a further
  /// callback, and no interpolation is recycled) and empties the pools, releasing their
  /// memory at once.
  static void Clear();

  /// The host's pools; null before `StartEngine`.
  [[nodiscard]] InterpolationManager* GetInterpolationManager() const { return mInterpolationManager.get(); }
  /// Interpolations whose driving routine is running.
  [[nodiscard]] int runningInterpolationCount() const;

  /// Calls `action` every frame while less than `duration` seconds of scaled game time have
  /// passed since the call (the first time inside the call), then `callback` if given. With
  /// a duration of 0 the callback runs inside the call and the action never. Each of these
  /// scheduling operations starts a routine on the host whose first step runs in the call.
  static void For(float duration, Action action, Action callback = {});
  /// As `For` on unscaled time.
  static void ForRealTime(float duration, Action action, Action callback = {});
  /// Calls `action` once after `delay` seconds of scaled game time.
  static void After(float delay, Action action);
  /// Calls `action` once after `delay` seconds of real time.
  static void AfterRealTime(float delay, Action action);
  /// While `predicate` holds, calls `action` (if given) once per fixed step; then `callback`.
  static void While(Predicate predicate, Action action, Action callback = {});
  /// Tests `predicate` at once and then once per frame; the first time it holds, calls
  /// `action` (if given). A predicate that never holds waits until the host is cleared.
  static void When(Predicate predicate, Action action);
  /// A routine, not started, that waits `delay` seconds of real time from its first step;
  /// await it inside another routine.
  [[nodiscard]] static engine::Routine WaitFor(float delay);
  /// Slows time by `scaleFactor` for about `duration` real seconds: time scale
  /// 1 / scaleFactor and fixed step 0.02 / scaleFactor, then 1 and 0.02, then `callback`.
  /// A factor of 0 or less does nothing.
  static void SlowMotion(float duration, std::int32_t scaleFactor, Action callback = {});
  /// Runs any routine on the host.
  static void DOCoroutine(engine::Routine routine);
  /// Sets the time scale to 1 at once; after `delay` seconds of real time clears the host,
  /// loads the registered scene `level` in place of the current one (at the end of that
  /// frame) and raises `onSceneChanged`.
  static void LoadLevelAfterDelay(const std::string& level, float delay);

  /// One button that toggles pause: each click inverts the paused flag; pausing sets the
  /// time scale to 0 and calls `onPauseIn`, resuming sets it to 1 and calls `onPauseOut`.
  /// Both actions are required (std::invalid_argument otherwise).
  static void AddPauseListener(engine::Button& pauseBtn, Action onPauseIn, Action onPauseOut);
  /// Separate buttons: the pause button sets the flag, stops time, calls `onPauseIn` and
  /// hides itself; the resume button clears the flag, sets the time scale to 1, calls
  /// `onPauseOut` and shows the pause button again. Both actions are required.
  static void AddPauseListener(engine::Button& pauseBtn, engine::Button& resumeBtn, Action onPauseIn,
                               Action onPauseOut);
  /// The paused flag is set, or the time scale is exactly 0.
  [[nodiscard]] static bool IsOnPause();
  /// The paused flag (set and cleared by the pause listeners only).
  [[nodiscard]] static bool IsPaused();

  /// Red, green and blue uniform in [0, 1]; alpha 1. Draws from the engine's seeded source.
  [[nodiscard]] static engine::Color RandomColor();
  /// Red in [0, maxR], green in [0, maxG], blue in [0, maxB], alpha in [minA, 1].
  [[nodiscard]] static engine::Color RandomColor(float maxR, float maxG, float maxB, float minA);
  /// A uniform integer in [min, max] other than `prohibedValue`; 0 when min = max =
  /// prohibedValue. Callers keep min ≤ max (the bounds are swapped otherwise).
  [[nodiscard]] static std::int32_t RandomNumberLessValue(std::int32_t min, std::int32_t max,
                                                          std::int32_t prohibedValue);
  /// A uniform integer in [min, max] not in `prohibedValues`; 0 when min ≥ max, and 0 with
  /// a logged error when every value of the range is prohibited.
  [[nodiscard]] static std::int32_t RandomNumberLessValues(std::int32_t min, std::int32_t max,
                                                           const std::vector<std::int32_t>& prohibedValues);
  /// The colour of six hexadecimal digits (red, green, blue; either case; every "#" is
  /// ignored, as is anything after the sixth digit), alpha 1. Text that is not such a colour
  /// gives opaque black and a logged error.
  [[nodiscard]] static engine::Color HexToColor(std::string_view hex);
  /// Whole milliseconds that `iteration` calls of `task` took, by the wall clock.
  [[nodiscard]] static float TestPerformance(std::int32_t iteration, const Action& task);

  /// The framework's logging switch. Reading gives true only when the setting "ENABLE_LOG"
  /// is 1 (or absent) and the program runs as a development editor, which a shipped game
  /// never does. Writing stores 1 or 0 under "ENABLE_LOG".
  [[nodiscard]] static bool EnableLog();
  static void SetEnableLog(bool enabled);
  /// Whether this run is the development editor: a debug build started with `--verbose`.
  /// The application sets it from its command line (never in a release build); tests set it
  /// to see the framework's log. It is off until then.
  static void SetDevelopmentEditor(bool enabled);
  [[nodiscard]] static bool IsDevelopmentEditor();

  /// Runs `StartEngine`.
  void Awake() override;
  /// Resumes every running interpolation that is due, after the frame's routines.
  void LateUpdate() override;
  /// A host switched off or destroyed runs nothing more: its interpolations stop silently,
  /// as the engine stops its routines.
  void OnDisable() override;
  void OnDestroy() override;

 private:
  struct Run {
    std::shared_ptr<InterpolationBase> interpolation;
    std::uint64_t generation = 0;
  };

  /// The message of the unsupported-kind error.
  [[nodiscard]] static std::string UnsupportedKindMessage(const std::type_info& kind);
  static void RequireSupported(const std::type_info& kind) {
    if (!InterpolationBase::IsSupported(kind)) throw std::invalid_argument(UnsupportedKindMessage(kind));
  }
  /// The host if one exists; never creates one.
  [[nodiscard]] static Zarnith* ExistingHost() { return _instance.get(); }
  static void StartOnHost(engine::Routine routine);
  void ClearHost();
  void DriveInterpolations();
  void AbandonRuns();

  std::unique_ptr<InterpolationManager> mInterpolationManager;
  bool mIsStarted = false;
  bool mIsPaused = false;
  std::vector<Run> mRunning;
};

}  // namespace zarnith
