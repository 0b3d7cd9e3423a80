/*
 * Drives a progress bar from a coroutine that advances a 0 to 1 share of the run once per frame.
 * That share lives inside Run, while the speed is the member rate, which is how pausing and
 * resuming reach a run in progress. Bar, label and end callback are looked up anew as they are
 * needed, so they may vanish or change during a run. The NewTimer overloads build on one another,
 * each adding one more part.
 */
#include "framework/ui/timer.h"

#include <charconv>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"

namespace zarnith {

Timer* Timer::NewTimer(engine::Image* progress, float maxValue, bool reverse) {
  engine::Engine* engine = engine::Engine::current();
  if (!engine) return nullptr;
  // The bar is set only after the component woke, so its creation leaves the bar alone.
  auto* timer = engine->scene().CreateRoot("Timer")->AddComponent<Timer>();
  timer->maxValue = maxValue;
  timer->progressBar = progress;
  timer->reverse = reverse;
  timer->label = nullptr;
  timer->onEnd = nullptr;
  return timer;
}

Timer* Timer::NewTimer(engine::Image* progress, float maxValue, engine::Text* label, bool reverse) {
  Timer* timer = NewTimer(progress, maxValue, reverse);
  if (timer) timer->label = label;
  return timer;
}

Timer* Timer::NewTimer(engine::Image* progress, float maxValue, engine::Text* label, Action callback, bool reverse) {
  Timer* timer = NewTimer(progress, maxValue, label, reverse);
  if (timer) timer->onEnd = std::move(callback);
  return timer;
}

std::string Timer::ShortestDecimal(float value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  // to_chars writes no terminating zero, so the end pointer gives the length.
  return std::string(buffer, result.ptr);
}

void Timer::Awake() {
  if (engine::Text* text = label.get()) text->text = reverse ? ShortestDecimal(maxValue) : "0";
  if (engine::Image* bar = progressBar.get()) {
    bar->type = engine::Image::Type::Filled;
    bar->fillAmount = reverse ? 1.f : 0.f;
  }
  if (startOnAwake) {
    if (autoRestart) {
      Action authored = std::move(onEnd);
      // The authored callback is wrapped before the run starts, so it is called first and the
      // restart follows. Assigning onEnd later replaces the wrapper and with it the automatic
      // restart.
      onEnd = [this, authored = std::move(authored)] {
        if (authored) authored();
        RestartTimer();
      };
    }
    StartTimer();
  }
}

// An earlier run is not stopped here; two runs would write to the same bar and share one rate.
// RestartTimer stops first for that reason.
void Timer::StartTimer() { StartCoroutine(Run()); }

void Timer::StopTimer() { StopAllCoroutines(); }

void Timer::RestartTimer() {
  StopTimer();
  ResetTimer();
  StartTimer();
}

// A run in progress keeps its own share of time, so its next step overwrites what is set here
// unless it was stopped or paused at zero.
void Timer::ResetTimer() {
  engine::Image* bar = progressBar.get();
  engine::Text* text = label.get();
  if (reverse) {
    if (bar) bar->fillAmount = 1.f;
    remainingTime = maxValue;
    if (text) text->text = ShortestDecimal(maxValue);
  } else {
    if (bar) bar->fillAmount = 0.f;
    remainingTime = 0.f;
    if (text) text->text = "0";
  }
}

void Timer::ResetTimer(float value) {
  // A run in progress keeps its old rate until ResumeTimer or a new start computes it from the new
  // length.
  maxValue = value;
  ResetTimer();
}

void Timer::PauseTimer() { rate = 0.f; }

void Timer::ResumeTimer() { rate = 1.f / maxValue; }

engine::Routine Timer::Run() {
  if (changeColor) {
    if (engine::Image* bar = progressBar.get()) bar->color = startsColor;
  }
  const float min = reverse ? 1.f : 0.f;
  const float max = reverse ? 0.f : 1.f;
  float timer = 0.f;
  // Set at each start, so a pause made before the start has no effect. A length of 4 seconds gives
  // 0.25 per second.
  rate = 1.f / maxValue;
  for (;;) {
    // Tested before advancing, so the full bar stays for a frame before onEnd is called.
    if (timer >= 1.f) {
      if (onEnd) onEnd();
      co_return;
    }
    timer += rate * engine::Time::deltaTime;
    const float fill = min + (max - min) * engine::Clamp01(timer);
    engine::Image* bar = progressBar.get();
    if (bar) bar->fillAmount = fill;
    // For 4 seconds in reverse, a first step of 0.5 seconds gives a share of 0.125, a fill of
    // 0.875 and 3.5, shown as 3.
    remainingTime = std::trunc(fill * maxValue);
    if (timer >= 0.75f && changeColor && bar) bar->color = endsColor;
    if (engine::Text* text = label.get()) {
      if (type == TimerType::ProgressBar) {
        // The percentage follows the elapsed share, so it counts up even when reverse empties the
        // bar.
        text->text = std::to_string(static_cast<long long>(std::trunc(timer * 100.f))) + "%";
      } else {
        text->text = std::to_string(static_cast<long long>(remainingTime));
      }
    }
    co_await engine::NextFrame();
  }
}

}  // namespace zarnith
