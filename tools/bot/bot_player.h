#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/script_runner.h"
#include "engine/core/engine.h"

namespace bot {

/// How one game went.
struct GameResult {
  int score = 0;
  int moves = 0;
  int lines = 0;
  std::string reason;
  /// Set when the bot could not make a move it chose (a fault of the game or the bot).
  std::string failure;
};

/// Plays whole games on a headless engine with the real scene, moving pieces only through
/// injected pointer events, as a player would. Each move tries every tray piece on every
/// free cell, looks one move further with the other tray pieces, and keeps the move that
/// clears the most lines while leaving the board open: few holes that only a single cell
/// fits, and room for the pieces still in the tray.
class BotPlayer {
 public:
  /// Builds the engine and the scene and opens a game of `mode`.
  BotPlayer(const std::string& mode, std::uint64_t seed);
  ~BotPlayer();

  /// False, with `error`, when the game could not be opened.
  [[nodiscard]] bool ready(std::string& error) const;
  /// Plays the open game to its end, then starts the next one from the game-over screen.
  GameResult PlayGame();

 private:
  struct Move {
    int slot = -1;
    int row = 0;
    int column = 0;
    double value = 0;
  };
  [[nodiscard]] bool FindMove(Move& best) const;
  [[nodiscard]] bool GameOverShown() const;
  void PlayAgain();

  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<app::ScriptRunner> runner_;
  std::string startError_;
};

}  // namespace bot
