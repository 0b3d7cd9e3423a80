#pragma once

#include <string>
#include <vector>

#include "engine/core/game_object.h"

namespace game {

/// What a keyboard or a gamepad may operate on the screens in front: the interface
/// objects the pointer could press there, in reading order.
struct ScreenControls {
  /// The screens in front, topmost first: the top screen, and those below it that show
  /// through (the settings page with its menu closed lies over the game screen).
  std::vector<engine::GameObject*> screens;
  /// Buttons and switches that act now, ordered top to bottom, then left to right.
  std::vector<engine::GameObject*> controls;

  /// Whether this screen is among those in front.
  [[nodiscard]] bool Shows(const engine::GameObject* screen) const;
  /// The control with this name, or null.
  [[nodiscard]] engine::GameObject* Named(const std::string& name) const;
};

/// Looks at the children of the scene object "Canvas" now.
[[nodiscard]] ScreenControls FrontScreenControls();

/// Presses a control as a click would (a button's click, a switch's tap). False when the
/// pointer could not press it now either (the input gate holds the event system off).
bool PressControl(engine::GameObject* control);

/// Whether the pointer may press anything now (the event system is on).
[[nodiscard]] bool PointerInputOpen();

}  // namespace game
