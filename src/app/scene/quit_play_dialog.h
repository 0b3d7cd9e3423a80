#pragma once

#include "engine/core/game_object.h"

namespace game {
class QuitconfirmPlay;
}

namespace app {

class ThemedLook;

/// The abandon-game confirmation "Quit-Confirm-Play" that the settings menu's home button
/// opens: a warning, "OK" (ends the game, back to the main screen) and "Close" (back to the
/// game).
class QuitPlayDialog {
 public:
  static game::QuitconfirmPlay* Build(engine::GameObject* canvas, ThemedLook& look);
};

}  // namespace app
