#pragma once

#include "engine/core/game_object.h"

namespace game {
class StatisticsScreen;
}

namespace app {

class ThemedLook;

/// The statistics screen and its reset confirmation.
struct StatisticsWindow {
  static game::StatisticsScreen* Build(engine::GameObject* canvas, ThemedLook& look);
};

}  // namespace app
