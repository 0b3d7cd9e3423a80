#pragma once

#include "engine/core/game_object.h"

namespace game {
class QuitconfirmGame;
}

namespace app {

class ThemedLook;

/// The quit-game confirmation "Quit-Confirm-Game" that the back key opens: a question, "OK"
/// (quits 0.4 s later) and "Close" (slides the dialog out).
class QuitGameDialog {
 public:
  static game::QuitconfirmGame* Build(engine::GameObject* canvas, ThemedLook& look);
};

}  // namespace app
