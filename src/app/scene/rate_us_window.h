#pragma once

#include "engine/core/game_object.h"

namespace game {
class RateUsManger;
}

namespace app {

class ThemedLook;

/// The rating dialog "RateUs": five stars (a tap asks the store for its in-app review), the
/// invitation to rate, "Rate Us" (opens the store page), the close cross "CloseBtn" and the
/// never-ask button "NeverBtn", of which the prompt shows one or the other.
class RateUsWindow {
 public:
  static game::RateUsManger* Build(engine::GameObject* canvas, ThemedLook& look);
};

}  // namespace app
