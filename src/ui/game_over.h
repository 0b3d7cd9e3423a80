#pragma once

#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/event.h"
#include "engine/ui/text.h"
#include "game/board/game_mode.h"

namespace game {

class WindowAnimeManager;

/// The game-over screen: the final score, the best score and the reason. Opening it
/// discards the saved game, so a finished game is never resumed, and puts the rating
/// prompt on top. From here the player plays the same mode again or goes home.
class GameOver : public engine::Component {
 public:
  static inline GameOver* instance = nullptr;

  engine::Ref<engine::Text> txtScore;
  engine::Ref<engine::Text> txtBestScore;
  engine::Ref<engine::Text> txtGameOverReason;
  /// The "Watch again" button, shown when the game that ended was kept as a replay.
  engine::Ref<engine::GameObject> btnWatchAgain;
  /// The screen's root object.
  engine::Ref<engine::GameObject> GameOverUI;
  /// The mode of the finished game.
  GameMode mode = GameMode::hex;

  void Awake() override;
  void OnDestroy() override;

  /// Fills the labels: the score, the best line ("TxtBestNum" in the player's language), the reason.
  void setScore(GameMode GamePlayMode, std::int32_t score, std::int32_t bestScore, const std::string& reason);
  /// Discards the saved game, raises the screen to the top of "Canvas", shows it and slides
  /// it in, hides the settings menu and opens the rating prompt above it.
  void UIShow();
  /// Slides the screen out; it is hidden when the slide ends.
  void UIHide();
  /// Gated: back to the main screen with a fresh board.
  void OnHomeButtonPressed();
  /// Gated: back to the main screen; the board is left as it is.
  void OnCloseButtonPressed();
  /// Gated: a new game of the same mode.
  void OnRetryButtonPressed();
  /// Gated: clicks only; the share control also calls the sharing service.
  void OnShareButtonPressed();
  /// Gated: plays the game that just ended back on the replay screen (once it is kept).
  void OnWatchAgainPressed();
  /// Opens the rating prompt. Not gated.
  void RateBtnPressed();

 private:
  engine::ListenerId gameOverListener_ = 0;
  [[nodiscard]] WindowAnimeManager* Anime() const;
};

}  // namespace game
