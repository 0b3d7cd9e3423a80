#pragma once

#include "engine/core/scene.h"

namespace app {

/// Options of the scene build.
struct GameSceneOptions {
  /// Off, a second of silence stands in for the music (tests that never listen to it skip
  /// synthesising the 24-second loop).
  bool music = true;
};

/// Builds the whole authored scene into an empty scene: the theme manager, the main camera,
/// the event system and the input gate, the "Canvas" (canvas, scaler for 1080 × 1920 fitted
/// to the screen's shape) with the pools, the game-play window, the game-over screen, the
/// main screen and the tour, the application controller, the live-document manager, the
/// sound and music channels with our synthesised clips, the colour table with its particle
/// effects, the piece templates, the screenshot capturer and the share manager. Every object
/// wakes as it is added; the main screen is up, and the game-play window stays hidden until
/// its `UIShow` (a mode card, a tour page, or StartModeFromCommandLine).
void BuildGameScene(engine::Scene& scene, GameSceneOptions options = {});

}  // namespace app
