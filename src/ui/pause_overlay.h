#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"

namespace game {

/// The pause of a game: `p` or the gamepad's Back button on the game screen stops the game
/// (in the timer mode its clock and bar) under a "Paused" sheet, opaque in the timer mode
/// so the board cannot be studied while the clock stands; any key or click goes on.
class PauseOverlay : public engine::Component {
 public:
  static inline PauseOverlay* instance = nullptr;

  engine::Ref<engine::GameObject> MainUI;
  /// The sheet over the game screen, and its alphas.
  engine::Ref<engine::Image> sheet;
  float timerAlpha = 1.f;
  float otherAlpha = 0.7f;

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  /// Pauses the game in play under the sheet; nothing when no game is in play or the game
  /// is paused already (a dialog holds it).
  void Pause();
  void Resume();
  [[nodiscard]] bool shown() const;
  /// Whether this frame's keys were the pause's (the key that goes on does nothing else).
  [[nodiscard]] static bool ClaimsKeys();

 private:
  int claimFrame_ = -1;
  int shownFrame_ = -1;
};

}  // namespace game
