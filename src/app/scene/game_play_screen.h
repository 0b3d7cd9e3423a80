#pragma once

#include <vector>

#include "engine/core/game_object.h"

namespace game {
class GamePlay;
}

namespace app {

class ThemedLook;

/// The game-play window "GamePlay": the controller on the window object, and under it
/// "GamePlay-Content" (hidden until the screen is shown) with the score and best score, the
/// board with its 61 cells "Hex_r_c", the tray with the slots "objcontainer1".."3", undo,
/// "TrashBtn" with its gauge, the time bar, the bomb label template "txt-Bomb", the layer of
/// the shrinking copies, the effects zone and the reason panel; every authored field of the
/// controller, the board, the tray and the trash is set and wired.
class GamePlayScreen {
 public:
  /// Builds the window as the last child of `canvas`. `pieceTemplates` become the tray's
  /// template list; `look` receives the fixed elements that follow the theme.
  static game::GamePlay* Build(engine::GameObject* canvas, const std::vector<engine::GameObject*>& pieceTemplates,
                               ThemedLook& look);
};

}  // namespace app
