#pragma once

#include "engine/core/game_object.h"

namespace game {
class PauseOverlay;
}

namespace app {

class ThemedLook;

/// The "Paused" sheet over the game screen.
struct PauseScreen {
  static game::PauseOverlay* Build(engine::GameObject* canvas, ThemedLook& look);
};

}  // namespace app
