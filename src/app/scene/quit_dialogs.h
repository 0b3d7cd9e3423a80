#pragma once

#include "engine/core/game_object.h"

namespace game {
class QuitconfirmGame;
class QuitconfirmPlay;
class QuitconfirmRestart;
}  // namespace game

namespace app {

class ThemedLook;

/// The quit-game confirmation "Quit-Confirm-Game" that the back key opens: a question, "OK"
/// (quits 0.4 s later) and "Close" (slides the dialog out).
class QuitGameDialog {
 public:
  static game::QuitconfirmGame* Build(engine::GameObject* canvas, ThemedLook& look);
};

/// The abandon-game confirmation "Quit-Confirm-Play" that the settings menu's home button
/// opens: a warning, "OK" (ends the game, back to the main screen) and "Close" (back to the
/// game).
class QuitPlayDialog {
 public:
  static game::QuitconfirmPlay* Build(engine::GameObject* canvas, ThemedLook& look);
};

/// The question Ctrl+N asks, "Quit-Confirm-Restart": a warning, "OK" (a new game of the same
/// mode) and "Close" (back to the game).
class QuitRestartDialog {
 public:
  static game::QuitconfirmRestart* Build(engine::GameObject* canvas, ThemedLook& look);
};

}  // namespace app
