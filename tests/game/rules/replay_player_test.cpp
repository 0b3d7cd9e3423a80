/*
 * Plays whole games on a Session, records them as replays and checks that playing the record again
 * gives the same result. PlayedGame drives the session and notes each accepted step; CheckReplay
 * and ReplayPlayer then start from the same setup and the recorded seed. The setup is not part of
 * the replay, so both sides must be given LongPieces, or the deals would differ. Tampered copies
 * must be refused with a matching reason.
 */
#include "rules/replay_player.h"

#include <gtest/gtest.h>

#include <string>

namespace rules {
namespace {

using Kind = ReplayStep::Kind;

// Long pieces in all three directions, so a game that takes the first fit ends soon.
Session::Setup LongPieces() {
  // The weights add up to 7, so the single cell, which fits wherever a cell is free, comes up
  // about once in seven pieces and seldom prolongs a game.
  return {{{"row4", PieceShape({{0, 0}, {0, 1}, {0, 2}, {0, 3}}), 2},
           {"down4", PieceShape({{0, 0}, {1, 0}, {2, 0}, {3, 0}}), 2},
           {"left4", PieceShape({{0, 0}, {1, -1}, {2, -2}, {3, -3}}), 2},
           {"one", PieceShape({{0, 0}}), 1}},
          7,
          RefillMode::AddNewOnAllEmpty};
}

// Plays a whole game on a session, taking the first piece and anchor that fit, with a
// trash, a reward and an undo along the way, and records it as the game would.
Replay PlayedGame(ReplayKind kind, std::uint32_t seed) {
  Replay replay;
  replay.kind = kind;
  replay.seed = seed;
  replay.played = {2027, 1, 5};
  // A daily replay is accepted only with the seed of its date, so the seed passed in is replaced
  // here.
  if (kind == ReplayKind::Daily) replay.seed = DailySeed(replay.played);
  Session session(LongPieces(), replay.seed);
  session.Open(ModeOf(kind), false);
  const bool timer = kind == ReplayKind::Timer;
  std::int32_t time = 0;
  auto record = [&](ReplayStep step) {
    time += 700;
    // Timer steps are 700 ms apart, counted from the start of the game; the other kinds carry -1,
    // which stands for no time.
    step.timeMs = timer ? time : -1;
    replay.steps.push_back(step);
  };
  for (int turn = 0; session.end() == GameEnd::None && turn < 40; ++turn) {
    // The loop body runs on turn 2 alone and stops at the first slot whose piece the trash takes.
    for (int slot = 0; turn == 2 && slot < 3; ++slot) {
      if (session.Trash(slot)) {
        record({Kind::Trash, slot, -1, -1});
        break;
      }
    }
    if (turn == 3) {
      session.EmptyTrash();
      record({Kind::EmptyTrash, -1, -1, -1});
    }
    if (turn == 5 && session.Undo()) record({Kind::Undo, -1, -1, -1});
    bool moved = false;
    for (int slot = 0; slot < 3 && !moved; ++slot) {
      for (int cell = 0; cell < geometry::kCellCount && !moved; ++cell) {
        // A refused move leaves the session as it was, so slots and cells can simply be tried in
        // order. Only the accepted move is recorded, because the check rejects a replay with a
        // refused step.
        if (!session.Move(slot, cell).placed) continue;
        record({Kind::Place, slot, cell, -1});
        moved = true;
      }
    }
  }
  // A timer game still running after the last turn must be brought to its end, since a replay
  // whose game goes on after its last step is not valid.
  if (timer) session.Tick(0);
  replay.result = {session.position().score, session.lines(), session.position().moves};
  return replay;
}

TEST(CheckReplay, AGameRecordedAsPlayedChecksOutInEveryKind) {
  for (const ReplayKind kind : {ReplayKind::Hex, ReplayKind::Bomb, ReplayKind::Timer, ReplayKind::Daily}) {
    // The largest seed is above the signed 32-bit maximum, so a signed conversion on the way
    // through the file would change it.
    for (const std::uint32_t seed : {1u, 77u, 4'000'000'000u}) {
      SCOPED_TRACE(testing::Message() << ReplayKindName(kind) << " seed " << seed);
      const Replay replay = PlayedGame(kind, seed);
      ASSERT_GT(replay.result.moves, 3);
      // Through the file, as a replay sent to a friend travels.
      const ReplayReading reading = ReadReplay(WriteReplay(replay));
      ASSERT_TRUE(reading.replay) << reading.error;
      const ReplayCheck check = CheckReplay(LongPieces(), *reading.replay);
      EXPECT_TRUE(check.valid) << check.problem;
      EXPECT_EQ(check.played, replay.result);
    }
  }
}

TEST(CheckReplay, ATamperedReplayIsNeverValidAndSaysWhy) {
  const Replay good = PlayedGame(ReplayKind::Hex, 5);
  // The changes below reach steps[8], which needs at least nine steps.
  ASSERT_GT(good.steps.size(), 8u);
  struct Case {
    const char* what;
    void (*change)(Replay&);
    const char* problem;  // the start of it
  };
  const Case cases[] = {
      {"a higher recorded score", [](Replay& r) { r.result.score += 10; }, "playing it gives score "},
      {"fewer recorded lines", [](Replay& r) { r.result.lines -= 1; }, "playing it gives score "},
      {"the last step dropped", [](Replay& r) { r.steps.pop_back(); }, "the game goes on after the last step"},
      {"a step after the end",
       [](Replay& r) {
         r.steps.push_back({Kind::Undo, -1, -1, -1});
       },
       "the game ends before step "},
      {"a piece onto a filled cell",
       [](Replay& r) {
         r.steps[8] = r.steps[7];
         r.steps[8].slot = (r.steps[7].slot + 1) % 3;
       },
       "the rules refuse step "},
      {"another seed", [](Replay& r) { r.seed += 1; }, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Replay replay = good;
    c.change(replay);
    const ReplayCheck check = CheckReplay(LongPieces(), replay);
    EXPECT_FALSE(check.valid);
    // Searching backwards from position 0 can match only at the start, so this compares a prefix.
    // The empty prefix fits any problem: with another seed the game must fail, but where it does
    // so is left open.
    EXPECT_EQ(check.problem.rfind(c.problem, 0), 0u) << check.problem;
  }
}

TEST(ReplayPlayer, StepsOneAtATimeThroughTheSameGameTheCheckPlays) {
  const Replay replay = PlayedGame(ReplayKind::Bomb, 9);
  ReplayPlayer player(LongPieces(), replay);
  int placed = 0, trashed = 0, undone = 0;
  while (!player.AtEnd()) {
    const ReplayPlayer::Step step = player.Next();
    ASSERT_TRUE(step.accepted) << "step " << player.stepsPlayed();
    EXPECT_EQ(step.move.has_value(), step.step.kind == Kind::Place);
    EXPECT_EQ(step.trash.has_value(), step.step.kind == Kind::Trash);
    // Undone placements are counted too, which is what makes this total comparable with the move
    // count at the end.
    placed += step.move ? 1 : 0;
    trashed += step.trash ? 1 : 0;
    undone += step.step.kind == Kind::Undo ? 1 : 0;
  }
  EXPECT_EQ(trashed, 1);
  EXPECT_EQ(undone, 1);
  EXPECT_EQ(player.Played(), replay.result);
  EXPECT_EQ(player.Played().moves, placed) << "an undo keeps the placement count";
  EXPECT_FALSE(player.Next().accepted) << "nothing past the last step";
  EXPECT_FALSE(player.RunOutOfTime()) << "only a timer game runs out of time";
}

}  // namespace
}  // namespace rules
