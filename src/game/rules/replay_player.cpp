/*
 * Plays a recorded game again on a separate session and compares its end with the recorded one.
 * The constructor brings the session to the recorded opening, Next feeds it one step at a time,
 * and CheckReplay drives that loop until the steps run out or one cannot be played. The pieces are
 * not in the recording but dealt again from the seed, so a change to what the session draws, or in
 * what order, alters how recordings play.
 */
#include "rules/replay_player.h"

#include <utility>

namespace rules {

Mode ModeOf(ReplayKind kind) {
  switch (kind) {
    case ReplayKind::Bomb: return Mode::Bomb;
    case ReplayKind::Timer: return Mode::Timer;
    case ReplayKind::Hex:
    case ReplayKind::Daily: break;
  }
  return Mode::Hex;
}

ReplayKind KindOf(Mode mode) {
  switch (mode) {
    case Mode::Bomb: return ReplayKind::Bomb;
    case Mode::Timer: return ReplayKind::Timer;
    case Mode::Hex: break;
  }
  return ReplayKind::Hex;
}

ReplayPlayer::ReplayPlayer(Session::Setup setup, Replay replay)
    : replay_(std::move(replay)), session_(std::move(setup), replay_.seed) {
  // Must come before Open, which already draws for the tray. The seed can be read in the
  // initialiser above because replay_ is declared before session_.
  session_.SkipDraws(replay_.draws);
  session_.Open(ModeOf(replay_.kind), false, replay_.opening);
}

ReplayPlayer::Step ReplayPlayer::Next() {
  Step result;
  if (AtEnd()) return result;
  // Moves on even when the step is then refused, so stepsPlayed() counts that step too.
  // CheckReplay therefore adds 1 in its first message and not in its second.
  result.step = replay_.steps[next_++];
  const int slot = result.step.slot;
  switch (result.step.kind) {
    case ReplayStep::Kind::Place: {
      // The colour is read before Move, which empties and refills the slot. A slot outside 0..2
      // gives an empty one here and is refused by Move.
      const TraySlot dealt = slot >= 0 && slot < 3 ? session_.tray()[static_cast<std::size_t>(slot)] : TraySlot{};
      const Look look = dealt.colour >= 0 && dealt.colour < kNoLook ? static_cast<Look>(dealt.colour) : kNoLook;
      MoveOutcome move = session_.Move(slot, result.step.cell, look);
      result.accepted = move.placed;
      if (move.placed) result.move = std::move(move);
      break;
    }
    case ReplayStep::Kind::Trash:
      result.trash = session_.Trash(slot);
      result.accepted = result.trash.has_value();
      break;
    case ReplayStep::Kind::Undo: result.accepted = session_.Undo(); break;
    case ReplayStep::Kind::EmptyTrash:
      result.accepted = session_.end() == GameEnd::None;
      if (result.accepted) session_.EmptyTrash();
      break;
  }
  return result;
}

// Next never ticks the clock, so time can end a replayed game only here.
bool ReplayPlayer::RunOutOfTime() {
  return session_.mode() == Mode::Timer && session_.end() == GameEnd::None && session_.Tick(0);
}

ReplayResult ReplayPlayer::Played() const {
  return {session_.position().score, session_.lines(), session_.position().moves};
}

ReplayCheck CheckReplay(Session::Setup setup, const Replay& replay) {
  ReplayCheck check;
  ReplayPlayer player(std::move(setup), replay);
  while (!player.AtEnd()) {
    if (player.session().end() != GameEnd::None) {
      check.problem = "the game ends before step " + std::to_string(player.stepsPlayed() + 1);
      break;
    }
    if (!player.Next().accepted) {
      check.problem = "the rules refuse step " + std::to_string(player.stepsPlayed());
      break;
    }
  }
  player.RunOutOfTime();
  check.played = player.Played();
  if (check.problem.empty() && player.session().end() == GameEnd::None)
    check.problem = "the game goes on after the last step";
  if (check.problem.empty() && !(check.played == replay.result)) {
    check.problem = "playing it gives score " + std::to_string(check.played.score) + ", lines " +
                    std::to_string(check.played.lines) + ", moves " + std::to_string(check.played.moves) +
                    " where it records " + std::to_string(replay.result.score) + ", " +
                    std::to_string(replay.result.lines) + ", " + std::to_string(replay.result.moves);
  }
  check.valid = check.problem.empty();
  return check;
}

}  // namespace rules
