#pragma once

#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "game/board/game_mode.h"

namespace game {

/// The game-over screen: the final score, the best score and the reason. Opening it
/// discards the saved game, so a finished game is never resumed.
class GameOver : public engine::Component {
 public:
  static inline GameOver* instance = nullptr;

  engine::Ref<engine::Text> txtScore;
  engine::Ref<engine::Text> txtBestScore;
  engine::Ref<engine::Text> txtGameOverReason;
  /// The screen's root object.
  engine::Ref<engine::GameObject> GameOverUI;
  /// The mode of the finished game.
  GameMode mode = GameMode::hex;

  void Awake() override;
  void OnDestroy() override;

  /// Fills the labels: the score, "Best : " and the best score, the reason.
  void setScore(GameMode GamePlayMode, std::int32_t score, std::int32_t bestScore, const std::string& reason);
  /// Discards the saved game, raises the screen to the top of "Canvas" and shows it.
  void UIShow();
  void UIHide();
  /// Plays the same mode again.
  void OnRetryButtonPressed();
};

}  // namespace game
