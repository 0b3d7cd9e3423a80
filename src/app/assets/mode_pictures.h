#pragma once

#include <string>

#include "engine/render/sprite.h"

namespace app {

/// The pictures of the three modes, drawn by our own code for the tour pages and the mode
/// buttons: a small hexagonal board in the middle of a move, with what makes the mode its
/// own. Sockets are a translucent grey, so one picture reads on the panels of both themes.
class ModePictures {
 public:
  static constexpr int kWidth = 640;
  static constexpr int kHeight = 440;

  /// A piece over the board, its landing cells hinted, a line about to be completed.
  [[nodiscard]] static engine::SpritePtr Hex(const std::string& name);
  /// The board with a bomb cell whose fuse burns; the countdown is a label over it, at
  /// `BombLabelCentre`.
  [[nodiscard]] static engine::SpritePtr Bomb(const std::string& name);
  /// The board under a draining time bar with a stopwatch.
  [[nodiscard]] static engine::SpritePtr Timer(const std::string& name);
  /// The game's mark: seven hexagons in the piece colours, 256 px square.
  [[nodiscard]] static engine::SpritePtr Logo(const std::string& name);

  /// Where the bomb's face is in the bomb picture, in pixels from its centre (y up).
  static constexpr float kBombLabelX = 0.f;
  static constexpr float kBombLabelY = -20.f;
};

}  // namespace app
