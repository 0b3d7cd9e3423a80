#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "app/script_runner.h"
#include "chooser.h"
#include "engine/core/engine.h"
#include "move_chooser.h"

namespace bot {

/// A game the bot keeps alive this long is stopped rather than played for ever.
inline constexpr int kMaxMovesPerGame = 20000;

/// Seconds of a timer game's bar each move takes by default, the drag included.
inline constexpr int kDefaultMoveSeconds = 2;
/// Fewer leave a four-line clearing no time to play out before the next drag.
inline constexpr int kFewestMoveSeconds = 2;

/// The reasons a game ends, by the key of the text the game shows and the word the bot
/// prints, the same in every language.
inline constexpr std::pair<const char*, const char*> kReasons[] = {
    {"TipsNoPlace", "no-place"}, {"TipsBombOver", "bomb"}, {"TipsTimeOut", "time-out"}};
/// The word for a reason shown on the game-over screen; the text itself when it is none of them.
[[nodiscard]] std::string ReasonName(const std::string& shown);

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
/// injected pointer events, as a player would, choosing each move with its `Chooser`.
class BotPlayer {
 public:
  /// Builds the engine and the scene and opens a game of `mode`. In a timer game every move
  /// takes `moveSeconds` of the bar, from the end of the last one to the end of its drag.
  BotPlayer(const std::string& mode, std::uint64_t seed, int moveSeconds, const Chooser& chooser);
  ~BotPlayer();

  /// False, with `error`, when the game could not be opened.
  [[nodiscard]] bool ready(std::string& error) const;
  /// Plays the open game to its end, then starts the next one from the game-over screen.
  GameResult PlayGame();

 private:
  [[nodiscard]] bool FindMove(Move& best) const;
  [[nodiscard]] bool GameOverShown() const;
  void PlayAgain();
  void TapIfShown(const char* path);
  // One frame, noting the frame a game's countdown started on.
  void Frame();
  void WatchCountdown();
  // In a timer game, waits until the drag of the next move is due; false when the bar ran
  // out meanwhile, with `error` set when the last move played out too late.
  bool WaitForMoveSlot(int moveIndex, std::string& error);

  const Chooser& chooser_;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<app::ScriptRunner> runner_;
  std::string startError_;
  bool timer_ = false;
  int moveSeconds_ = kDefaultMoveSeconds;
  bool inPlay_ = false;
  int countdownFrame_ = 0;
};

}  // namespace bot
