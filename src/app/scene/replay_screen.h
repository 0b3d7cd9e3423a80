#pragma once

#include "engine/core/game_object.h"

namespace game {
class ReplayViewer;
}

namespace app {

class ThemedLook;

/// The replay screen: a board and tray of its own, the score, and the playback controls
/// (close, pause and play, one step, speed).
struct ReplayScreen {
  static game::ReplayViewer* Build(engine::GameObject* canvas, ThemedLook& look);
};

}  // namespace app
