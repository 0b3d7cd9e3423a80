#pragma once

#include "engine/core/game_object.h"

namespace game {
class HelpOverlay;
}

namespace app {

class ThemedLook;

/// The keys and gamepad help overlay.
struct HelpWindow {
  static game::HelpOverlay* Build(engine::GameObject* canvas, ThemedLook& look);
};

}  // namespace app
