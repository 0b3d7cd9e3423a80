#pragma once

#include "engine/core/game_object.h"

namespace game {
class GameOver;
}

namespace app {

class ThemedLook;

/// The game-over screen until its full version exists: over a dimmer, a panel with the
/// reason, the score, the best score and a round "play again" button (its icon needs no
/// words) that retries the same mode.
class GameOverScreen {
 public:
  /// Builds the screen "GameOver" as the last child of `canvas`, hidden.
  static game::GameOver* Build(engine::GameObject* canvas, ThemedLook& look);
};

}  // namespace app
