#pragma once

#include <memory>

#include "engine/core/engine.h"

namespace fuzz {

/// The real game scene on a headless engine with nothing drawn and an in-memory store, built
/// once per process (building it costs far more than one input), with a plain game open and
/// its board started. `Reset` brings it back to that state after an input, the way the game
/// restarts a game: so every input meets the same board.
class FuzzGame {
 public:
  /// The one game of the process, built on first use.
  static FuzzGame& Get();
  /// Runs frames (1/60 s each) so routines, invokes and deferred destroys go on.
  void Frames(int count);
  /// Back to the state after `Get`: a plain game with its board and tray as after a launch
  /// that found no stored game, the store empty. `boardTouched` runs the game's own restart
  /// first (needed once an input reached the board); without it only the document and the
  /// store are wiped, which is all a discarded stored game changes.
  void Reset(bool boardTouched);

 private:
  FuzzGame();
  // Takes the label sizing (text measured with the fonts) out of the scene.
  void StopSizingLabels();
  std::unique_ptr<engine::Engine> engine_;
};

}  // namespace fuzz
