#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "rules/replay.h"
#include "rules/session.h"

namespace rules {

/// The rules a kind of replay plays by (the daily game is a plain game).
[[nodiscard]] Mode ModeOf(ReplayKind kind);
/// The kind of replay a game of a mode makes (a daily game says so itself).
[[nodiscard]] ReplayKind KindOf(Mode mode);

/// Plays a replay's steps one at a time on a session of its own, opened as a fresh game of
/// its mode and seed: the screen's playback shows each step's outcome, the check plays them
/// all. The running game and the player's records are never touched.
class ReplayPlayer {
 public:
  /// What one step did; `accepted` is false when the rules refused it (a damaged or forged
  /// replay) and then nothing else is set.
  struct Step {
    bool accepted = false;
    ReplayStep step;
    std::optional<MoveOutcome> move;
    std::optional<RefillOutcome> trash;
  };

  ReplayPlayer(Session::Setup setup, Replay replay);

  /// Plays the next step. Past the last one it does nothing and returns a refused step.
  Step Next();
  /// Ends a timer game whose time ran out after its last step; true when it did.
  bool RunOutOfTime();
  [[nodiscard]] bool AtEnd() const { return next_ >= replay_.steps.size(); }
  [[nodiscard]] std::size_t stepsPlayed() const { return next_; }
  [[nodiscard]] const Session& session() const { return session_; }
  [[nodiscard]] const Replay& replay() const { return replay_; }
  /// Score, lines and moves as the steps played so far give them.
  [[nodiscard]] ReplayResult Played() const;

 private:
  Replay replay_;
  Session session_;
  std::size_t next_ = 0;
};

/// A replay checked by playing it whole: valid when the rules take every step, the game ends
/// with the last one (a timer game may end on time after it) and it reaches the recorded
/// score, lines and moves. Otherwise `problem` says what differs; such a replay is never to
/// be shown as a valid one.
struct ReplayCheck {
  bool valid = false;
  ReplayResult played;
  std::string problem;
};
[[nodiscard]] ReplayCheck CheckReplay(Session::Setup setup, const Replay& replay);

}  // namespace rules
