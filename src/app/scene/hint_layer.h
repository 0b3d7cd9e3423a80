#pragma once

#include "engine/core/game_object.h"

namespace app {

class ThemedLook;

/// The coach on the game screen: the hint button between undo and the trash, the ghost
/// cells over the board, and the note the first hint shows.
struct HintLayer {
  /// Builds them under the screen's content, after the board and before the tray, so the
  /// ghost lies over the cells and under a dragged piece.
  static void Build(engine::GameObject* content, ThemedLook& look);
};

}  // namespace app
