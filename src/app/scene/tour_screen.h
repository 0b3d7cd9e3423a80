#pragma once

#include "engine/core/game_object.h"

namespace game {
class TourManager;
}

namespace app {

class ThemedLook;

/// The tutorial tour "Tour": a dimmer that takes every press and a panel with one page per
/// mode ("HexTour", "TimeTour", "BombTour"), each with the mode's picture, its localized
/// texts and a play button that closes the page and starts the mode. Hidden until the main screen opens it.
class TourScreen {
 public:
  /// Builds the tour as the last child of `canvas`.
  static game::TourManager* Build(engine::GameObject* canvas, ThemedLook& look);
};

}  // namespace app
