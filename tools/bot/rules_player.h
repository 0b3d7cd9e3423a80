#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "bot_player.h"
#include "chooser.h"
#include "rules/session.h"

namespace bot {

/// Plays the bot's games on the rules alone, with no engine and no scene: the same mode,
/// seed and time per move give the same games, move for move, as `BotPlayer` plays through
/// the screen.
class RulesPlayer {
 public:
  RulesPlayer(const std::string& mode, std::uint64_t seed, int moveSeconds, const Chooser& chooser);

  /// False, with `error`, for a mode the rules alone cannot play.
  [[nodiscard]] bool ready(std::string& error) const;
  /// Plays one game to its end; the next call restarts, as Retry does.
  GameResult PlayGame();

 private:
  const Chooser& chooser_;
  std::unique_ptr<rules::Session> game_;
  rules::Mode mode_ = rules::Mode::Hex;
  std::string startError_;
  bool started_ = false;
  int moveSeconds_ = kDefaultMoveSeconds;
};

}  // namespace bot
