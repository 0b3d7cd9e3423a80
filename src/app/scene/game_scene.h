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
/// the "Canvas" (canvas, scaler for 1080 × 1920, matching the height) with the pools, the
/// game-play window and the game-over screen, the event system, the live-document manager,
/// the sound and music channels with our synthesised clips, the colour table with its
/// particle effects, the piece templates, the screenshot capturer and the share manager.
/// Every object wakes as it is added; the game-play window stays hidden until its
/// `UIShow` (see StartModeFromCommandLine).
void BuildGameScene(engine::Scene& scene, GameSceneOptions options = {});

}  // namespace app
