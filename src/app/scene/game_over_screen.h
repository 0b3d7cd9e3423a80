#pragma once

#include "engine/core/game_object.h"

namespace game {
class GameOver;
}

namespace app {

class ThemedLook;

/// The game-over screen "GameOver": a dimmer that fades in and takes every press, and a
/// panel that slides in with the title, the reason, the score and the best score, the home,
/// retry and share buttons, the rating button and a close cross. Its window animation
/// slides the panel and fades the dimmer; the share button also shares the final board.
class GameOverScreen {
 public:
  /// Builds the screen as the last child of `canvas`, hidden.
  static game::GameOver* Build(engine::GameObject* canvas, ThemedLook& look);
};

}  // namespace app
