#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "bot_player.h"
#include "chooser.h"
#include "rules/replay.h"
#include "rules/session.h"

namespace bot {

/// Plays the bot's games on the rules alone, with no engine and no scene: the same mode,
/// seed and time per move give the same games, move for move, as `BotPlayer` plays through
/// the screen.
class RulesPlayer {
 public:
  /// `chooser` outlives the player; the quick one by default.
  RulesPlayer(const std::string& mode, std::uint64_t seed, int moveSeconds, const Chooser& chooser = QuickChooser());
  /// The quick chooser, shared.
  [[nodiscard]] static const Chooser& QuickChooser();

  /// False, with `error`, for a mode the rules alone cannot play.
  [[nodiscard]] bool ready(std::string& error) const;
  /// Plays one game to its end; the next call restarts, as Retry does.
  GameResult PlayGame();

  /// From now on every game is recorded as a replay, and so that a replay's seed alone
  /// deals it, game k (from 0) is a fresh game of seed + k rather than a restart.
  void RecordReplays() { recording_ = true; }
  /// The replay of the last game played while recording.
  [[nodiscard]] const rules::Replay& lastReplay() const { return replay_; }
  /// The authored pieces, colours and refill, as the rules play them.
  [[nodiscard]] static rules::Session::Setup AuthoredSetup();

 private:
  const Chooser& chooser_;
  std::unique_ptr<rules::Session> game_;
  rules::Mode mode_ = rules::Mode::Hex;
  std::string startError_;
  bool started_ = false;
  int moveSeconds_ = kDefaultMoveSeconds;
  std::uint64_t seed_ = 1;
  std::uint64_t gamesPlayed_ = 0;
  bool recording_ = false;
  rules::Replay replay_;
};

}  // namespace bot
