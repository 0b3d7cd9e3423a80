#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/ui/timer_type.h"

namespace zarnith {

/// A time bar: runs for `maxValue` seconds of scaled game time, filling (or, with `reverse`,
/// emptying) its bar image, showing the time or a percentage in an optional label, turning
/// the bar to `endsColor` once three quarters have passed, and calling `onEnd` on the frame
/// after the bar is full. It may start by itself when it wakes and restart at its end.
class Timer : public engine::Component {
 public:
  using Action = std::function<void()>;

  /// A new scene object named "Timer" with a timer of `maxValue` seconds on the bar
  /// `progress`; not started. Null without a running engine.
  static Timer* NewTimer(engine::Image* progress, float maxValue, bool reverse);
  static Timer* NewTimer(engine::Image* progress, float maxValue, engine::Text* label, bool reverse);
  static Timer* NewTimer(engine::Image* progress, float maxValue, engine::Text* label, Action callback, bool reverse);

  bool __help__ = false;
  TimerType type = TimerType::Timer;
  engine::Ref<engine::Image> progressBar;
  engine::Ref<engine::Text> label;
  /// Seconds of scaled game time a run lasts; must be positive.
  float maxValue = 0.f;
  bool reverse = false;
  bool startOnAwake = false;
  /// Restart at the end; only with `startOnAwake`.
  bool autoRestart = false;
  bool changeColor = true;
  engine::Color startsColor = engine::Color::clear();
  engine::Color endsColor = engine::Color::clear();
  /// Called when a run ends; may be empty.
  Action onEnd;

  /// Starts a run; its first step runs inside this call, the rest once per frame.
  void StartTimer();
  /// Stops the run; bar and label keep their last state and `onEnd` is not called.
  void StopTimer();
  /// Stops, puts bar and label back to the start state, and starts again.
  void RestartTimer();
  /// Bar and label back to the start state, without stopping a run.
  void ResetTimer();
  /// `maxValue` = value, then `ResetTimer()`.
  void ResetTimer(float value);
  /// Holds the run where it stands (its steps go on, nothing advances).
  void PauseTimer();
  /// Continues a paused run from where it stood.
  void ResumeTimer();

  /// The shown time: the bar's fill × `maxValue`, truncated to a whole number.
  [[nodiscard]] float RemainingTime() const { return remainingTime; }
  [[nodiscard]] TimerType Type() const { return type; }
  void SetType(TimerType value) { type = value; }
  /// Progress per second of the running step (0 while paused).
  [[nodiscard]] float Rate() const { return rate; }

  /// Shows the start state and, with `startOnAwake`, starts a run.
  void Awake() override;

  /// A float in its shortest decimal form ("30", "2.5").
  [[nodiscard]] static std::string ShortestDecimal(float value);

 private:
  engine::Routine Run();

  float remainingTime = 0.f;
  float rate = 0.f;
};

}  // namespace zarnith
