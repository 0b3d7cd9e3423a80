#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "framework/core/singleton.h"
#include "framework/ui/screen_box.h"

namespace zarnith {

/// Runs an action on every press of the back key (Escape on a keyboard) and counts the
/// presses in windows of `resetInterval` seconds of scaled game time, so that an action can
/// ask for a second press within the window (leave only on the second press).
class BackButtonManager : public Singleton<BackButtonManager> {
 public:
  using Callback = std::function<void()>;

  /// Draw `text` in a box at the bottom of the screen.
  bool showText = false;
  /// Back presses in the current window.
  std::int32_t backClickCount = 0;
  std::string text;
  /// Window length in seconds of scaled game time.
  float resetInterval = 5.f;
  /// Scaled game time at which the current window ends.
  float time = 0.f;
  /// Run on every back press; callers set one before the first press.
  Callback action;

  /// Back presses in the current window.
  [[nodiscard]] static std::int32_t GetClickCount();
  /// Makes `action` the back action.
  static void SetAction(Callback action);
  /// The back action becomes: fewer than 2 presses in the window show a toast (`message`,
  /// or "Press again to Quit !" when it is empty); the second press quits the application.
  /// A fresh window starts now.
  static void SetActionExit(const std::string& message);
  /// The back action becomes: fewer than 2 presses show `message` as a toast; the second
  /// resets the count, starts a fresh window, hides the toast and loads `level` at once.
  static void SetActionLoadLevel(const std::string& level, const std::string& message);
  [[nodiscard]] const Callback& Action() const { return action; }

  /// The text shown before the second press of the exit action when no message is given.
  static constexpr const char* kPressAgainToQuit = "Press again to Quit !";

  /// Opens the first window.
  void Awake() override;
  /// Counts and acts on a back press, then restarts the window when it is over.
  void Update() override;
  /// Draws the text box when `showText` is set.
  void LateUpdate() override;

 private:
  void StartWindow();
  [[nodiscard]] static bool BackPressed();

  ScreenBox box_{"Back Button Overlay"};
};

}  // namespace zarnith
