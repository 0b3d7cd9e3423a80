#pragma once

#include "engine/core/game_object.h"
#include "services/ads/house_ad_panel.h"

namespace app {

/// The house advertisement that the local ad network plays as its rewarded "video": over a
/// full-screen backdrop, "Try This!" and a card for each of the two modes not being played
/// (piece, title, one line of introduction), a bar and a round badge counting the seconds
/// down, and the skip/close button. Hidden until an advertisement is shown.
class RewardedAdPanel {
 public:
  /// Builds the panel as the last child of the canvas.
  static game::HouseAdPanel* Build(engine::GameObject* canvas);
};

}  // namespace app
