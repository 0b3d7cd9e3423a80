#pragma once

#include "engine/core/game_object.h"

namespace game {
class RecordsScreen;
}

namespace app {

class ThemedLook;

/// The records screen: a page per kind of game with its ten best games.
struct RecordsWindow {
  static game::RecordsScreen* Build(engine::GameObject* canvas, ThemedLook& look);
};

}  // namespace app
