#pragma once

#include "engine/core/game_object.h"

namespace game {
class MainScreen;
}

namespace app {

class ThemedLook;

/// The main screen "MainScreen": an opaque backdrop that takes every press, the game's mark
/// and name, one card per mode ("HexBtn", "BombBtn", "TimerBtn") with the mode's picture,
/// localized name and best score, and the rating button.
class MainScreenLayout {
 public:
  /// Builds the screen as the last child of `canvas`.
  static game::MainScreen* Build(engine::GameObject* canvas, ThemedLook& look);
};

}  // namespace app
