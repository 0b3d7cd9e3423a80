#include <gtest/gtest.h>

#include "rules/session.h"
#include "rules/timer_rules.h"

namespace rules {
namespace {

// Templates of several shapes and weights, enough for long games with lines cleared.
Session::Setup Templates() {
  return {{{"one", PieceShape({{0, 0}}), 1},
           {"row2", PieceShape({{0, 0}, {0, 1}}), 3},
           {"down2", PieceShape({{0, 0}, {1, 0}}), 3},
           {"left2", PieceShape({{0, 0}, {1, -1}}), 3},
           {"tri", PieceShape({{0, 0}, {0, 1}, {1, 0}}), 2},
           {"row3", PieceShape({{0, 0}, {0, 1}, {0, 2}}), 2},
           {"down4", PieceShape({{-1, 0}, {0, 0}, {1, 0}, {2, 0}}), 1},
           {"bend", PieceShape({{0, 0}, {1, 0}, {1, 1}}), 1}},
          7,
          RefillMode::AddNewOnAllEmpty};
}

// The first slot and anchor where a tray piece fits.
bool FirstFit(const Session& session, int& slot, int& anchor) {
  for (slot = 0; slot < 3; ++slot) {
    const PieceShape* shape = session.ShapeIn(slot);
    if (!shape) continue;
    for (anchor = 0; anchor < geometry::kCellCount; ++anchor) {
      if (Fits(session.position(), *shape, anchor)) return true;
    }
  }
  return false;
}

// A note in the hash of something that is not a move: a throw, an undo, a tick, a result.
MoveOutcome Note(int slot, int anchor, GameEnd end, const RefillOutcome& refill = {}) {
  MoveOutcome note;
  note.slot = slot;
  note.anchor = anchor;
  note.end = end;
  note.refill = refill;
  return note;
}

// 50 seeds, two games each (the second after a restart), every move, throw, undo and tick
// folded into one hash.
std::uint64_t PlayGames(Mode mode) {
  std::uint64_t hash = kHashStart;
  for (std::uint64_t seed = 1; seed <= 50; ++seed) {
    Session session(Templates(), seed);
    for (int game = 0; game < 2; ++game) {
      session.Open(mode, game > 0);
      for (int move = 0; session.end() == GameEnd::None && move < 2000; ++move) {
        if (move % 10 == 4) {
          for (int k = 0; k < 3; ++k) {
            if (const std::optional<RefillOutcome> thrown = session.Trash(k)) {
              hash = HashMove(hash, Note(k, -1, GameEnd::None, *thrown));
              break;
            }
          }
        }
        int slot = 0, anchor = 0;
        if (!FirstFit(session, slot, anchor)) break;
        MoveOutcome outcome = session.Move(slot, anchor, static_cast<Look>(move % 7));
        if (move % 7 == 6 && session.Undo()) {
          hash = HashMove(hash, Note(-2, -1, session.end()));
          outcome = session.Move(slot, anchor, static_cast<Look>(move % 7));
        }
        hash = HashMove(hash, outcome);
        if (mode == Mode::Timer && session.Tick(session.secondsLeft() - 3)) {
          hash = HashMove(hash, Note(-1, -1, session.end()));
        }
      }
      hash = HashMove(hash, Note(session.position().score, session.lines(), session.end()));
    }
  }
  return hash;
}

// One hash of a hundred seeded games a mode, pinned as a literal: every build, with any
// compiler and standard library, must play the very same games. A change to what a seed
// deals or decides changes it, and must be a deliberate one.
TEST(Determinism, AHundredSeededGamesAModeHashAsPinned) {
  struct Case {
    Mode mode;
    std::uint64_t hash;
  };
  const Case cases[] = {
      {Mode::Hex, 0xfd80970045e5b4a6ull},
      {Mode::Bomb, 0xcb498eecf7791808ull},
      {Mode::Timer, 0xc80e12bc49b1d5ddull},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    const std::uint64_t hash = PlayGames(c.mode);
    EXPECT_EQ(hash, c.hash) << "0x" << std::hex << hash;
  }
}

}  // namespace
}  // namespace rules
