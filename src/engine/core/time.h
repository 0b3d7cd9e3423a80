#pragma once

namespace engine {

/// The clocks, read by everybody and advanced once per frame by the engine (tests step the
/// engine by hand, so these are virtual in headless runs).
/// - scaled: `time`, `deltaTime` follow `timeScale`;
/// - unscaled: `unscaledTime`, `unscaledDeltaTime` ignore it;
/// - real: `realtimeSinceStartup` is the backend's clock (the virtual clock when headless).
struct Time {
  static inline float deltaTime = 0.f;
  static inline float unscaledDeltaTime = 0.f;
  static inline float time = 0.f;
  static inline float unscaledTime = 0.f;
  static inline float realtimeSinceStartup = 0.f;
  static inline float timeScale = 1.f;
  static inline float fixedDeltaTime = 0.02f;
  /// Inside FixedUpdate, the fixed clock; elsewhere the time of the last fixed step.
  static inline float fixedTime = 0.f;
  static inline int frameCount = 0;
  /// The scaled and real clocks in double precision, for schedulers that compare times.
  static inline double preciseTime = 0;
  static inline double preciseRealtime = 0;
  /// Largest scaled step one frame may take, so a stall does not run hundreds of fixed steps.
  static inline float maximumDeltaTime = 0.3333333f;

  /// Back to the state of a fresh start (a new engine).
  static void Reset() {
    deltaTime = unscaledDeltaTime = time = unscaledTime = realtimeSinceStartup = 0.f;
    timeScale = 1.f;
    fixedDeltaTime = 0.02f;
    fixedTime = 0.f;
    frameCount = 0;
    preciseTime = preciseRealtime = 0;
  }
};

}  // namespace engine
