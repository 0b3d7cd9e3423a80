/*
 * Drives a Session through moves, trash, undo, refills, bombs, the timer and saving, and checks
 * both what each call returns and what the session holds afterwards. Most tests resume the same
 * small stored game, so the tray and board are known without depending on a deal. A move places,
 * clears lines, refills the tray, looks for a place for what is left and then steps the bombs; the
 * first ending reached stops the game. Undo goes back over the last move once, and trash is not a
 * move.
 */
#include "rules/session.h"

#include <gtest/gtest.h>

#include "rules/game_document.h"

namespace rules {
namespace {

// A small template table: a single cell, a pair along the row and a three-cell row.
Session::Setup SmallSetup(RefillMode refill = RefillMode::AddNewOnAllEmpty) {
  // Tray slots refer to templates by their place in this list: 0 is the single cell, 1 the pair
  // and 2 the row of three. Reordering it breaks the TraySlot values expected below.
  return {{{"one", PieceShape({{0, 0}}), 1},
           {"pair", PieceShape({{0, 0}, {0, 1}}), 2},
           {"three", PieceShape({{0, 0}, {0, 1}, {0, 2}}), 1}},
          7,
          refill};
}

std::uint64_t Cells(std::initializer_list<Address> cells) {
  std::uint64_t mask = 0;
  for (const Address& a : cells) mask |= geometry::Bit(geometry::IndexOf(a.row, a.column));
  return mask;
}

// Row 0 (columns 4..8) filled but for (0, 7) and (0, 8); the tray holds a pair, a single
// cell and a pair, with their colours.
StoredGame RowAlmostFull(std::int32_t modeId) {
  // The pair in slot 0 can complete row 0 and the other two pieces leave room to spare, so a test
  // chooses by slot whether a line clears.
  StoredGame stored;
  stored.modeId = modeId;
  stored.timeLeft = 60;
  stored.position.filled = Cells({{0, 4}, {0, 5}, {0, 6}});
  stored.position.score = 40;
  stored.trayNames = {"pair", "one", "pair"};
  stored.trayColours = {3, 0, 6};
  return stored;
}

TEST(Session, AMoveReturnsEverythingItDid) {
  Session session(SmallSetup(), 1);
  session.Resume(RowAlmostFull(0));
  const MoveOutcome move = session.Move(0, geometry::IndexOf(0, 7), 2);
  ASSERT_TRUE(move.placed);
  EXPECT_EQ(move.placement.filledCells, (std::vector<int>{geometry::IndexOf(0, 7), geometry::IndexOf(0, 8)}));
  // Row 0 is the first row, checked after the 18 diagonal lines.
  EXPECT_EQ(move.placement.clearedLines, (std::vector<int>{18}));
  // The pair brings 20 points and the cleared line of five cells 100, so the score goes from 40 to
  // 40 + 20 + 100 = 160. Two pieces are left in the tray, hence no refill.
  EXPECT_EQ(move.placement.placementPoints, 20);
  EXPECT_EQ(move.placement.linePoints, 100);
  EXPECT_EQ(move.refill.kind, Refill::None);
  EXPECT_EQ(move.refill.tray[0], TraySlot{});
  EXPECT_EQ(move.refill.tray[1], (TraySlot{0, 0}));
  EXPECT_EQ(move.end, GameEnd::None);
  EXPECT_EQ(session.position().filled, 0u);
  EXPECT_EQ(session.position().score, 160);
  EXPECT_EQ(session.position().moves, 1);
}

TEST(Session, ARefusedMoveChangesNothing) {
  Session session(SmallSetup(), 1);
  session.Resume(RowAlmostFull(0));
  const Position before = session.position();
  const Tray tray = session.tray();
  struct Case {
    const char* what;
    int slot;
    int anchor;
  };
  // The pair anchored at (0, 8) would need (0, 9), past the row's end. Slot 3 is outside the tray,
  // whose slots are 0 to 2, and must be refused like any other bad choice.
  const Case cases[] = {{"onto a filled cell", 1, geometry::IndexOf(0, 4)},
                        {"off the board", 2, geometry::IndexOf(0, 8)},
                        {"an empty slot", 3, geometry::IndexOf(4, 4)},
                        {"no anchor", 1, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(session.Move(c.slot, c.anchor).placed);
    EXPECT_EQ(session.position(), before);
    EXPECT_EQ(session.tray(), tray);
    // A refused move must not store an undo either, or a later undo would go back to a move that
    // never happened.
    EXPECT_FALSE(session.CanUndo());
  }
}

TEST(Session, UndoRestoresTheSettledPositionBeforeTheLastMoveOnce) {
  Session session(SmallSetup(), 1);
  session.Resume(RowAlmostFull(0));
  const Position before = session.position();
  const Tray tray = session.tray();
  ASSERT_TRUE(session.Move(2, geometry::IndexOf(4, 0)).placed);
  ASSERT_TRUE(session.Trash(0).has_value());
  // This uses the last piece, so three new ones are dealt. The undo has to take that deal back as
  // well as the placed cell.
  ASSERT_TRUE(session.Move(1, geometry::IndexOf(4, 4)).placed);
  ASSERT_TRUE(session.Undo());
  // The state expected is the one just before the last move, not the start: the first pair is
  // still there, with its 20 points added to 40, and slot 0 is still empty from the trash.
  Position expected = before;
  expected.filled |= Cells({{4, 0}, {4, 1}});
  expected.score = 60;
  EXPECT_EQ(session.position().filled, expected.filled);
  EXPECT_EQ(session.position().score, expected.score);
  // The placements and the trash count are the game's bookkeeping: they stay.
  EXPECT_EQ(session.position().moves, 2);
  EXPECT_EQ(session.position().trash, 5);
  EXPECT_EQ(session.tray()[0], TraySlot{});
  EXPECT_EQ(session.tray()[1], tray[1]);
  EXPECT_FALSE(session.Undo());
}

TEST(Session, UndoAfterAClearBringsTheWholeLineBack) {
  Session session(SmallSetup(), 1);
  session.Resume(RowAlmostFull(0));
  const Position before = session.position();
  ASSERT_EQ(session.Move(0, geometry::IndexOf(0, 7)).placement.clearedLines.size(), 1u);
  ASSERT_TRUE(session.Undo());
  // The three cells filled before the move return, and the two the pair added are gone again, so
  // the row is back to lacking two.
  EXPECT_EQ(session.position().filled, before.filled);
  EXPECT_EQ(session.position().score, before.score);
  // The piece comes back with its colour: template 1, the pair, in colour 3.
  EXPECT_EQ(session.tray()[0], (TraySlot{1, 3}));
}

TEST(Session, AMoveThatLeavesNoRoomEndsTheGameWithoutItsBombStep) {
  // A row of nine fits only the empty middle row, and one cell of it is filled.
  Session session({{{"one", PieceShape({{0, 0}}), 1},
                    {"nine", PieceShape({{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}, {0, 7}, {0, 8}}), 1}},
                   7,
                   RefillMode::AddNewOnAllEmpty},
                  1);
  StoredGame stored;
  stored.modeId = 1;
  stored.position.filled = Cells({{4, 2}});
  // A bomb one placement from going off.
  stored.position.bombs = {{geometry::IndexOf(4, 2), 1}};
  stored.position.score = 10;
  stored.trayNames = {"one", "nine", ""};
  session.Resume(stored);
  // The single cell goes into row 0, so (4, 2) stays filled and the row of nine left in the tray
  // fits nowhere.
  const MoveOutcome move = session.Move(0, geometry::IndexOf(0, 4));
  ASSERT_TRUE(move.placed);
  EXPECT_EQ(move.end, GameEnd::NoPlace);
  EXPECT_TRUE(move.bombs.stepped.empty());
  EXPECT_EQ(move.bombs.wentOff, -1);
  ASSERT_EQ(session.position().bombs.size(), 1u);
  // The counter is still 1 because the game ended before the bombs were stepped; a step would have
  // taken it to 0 and given the other ending.
  EXPECT_EQ(session.position().bombs[0].counter, 1);
  // Once ended, nothing more happens: no move, no trash, no undo, no time-out.
  EXPECT_FALSE(session.Move(1, geometry::IndexOf(4, 0)).placed);
  EXPECT_FALSE(session.Trash(1).has_value());
  EXPECT_FALSE(session.Undo());
  EXPECT_FALSE(session.Tick(0));
  EXPECT_EQ(session.end(), GameEnd::NoPlace);
}

TEST(Session, ABombThatReachesZeroEndsTheGame) {
  Session session(SmallSetup(), 1);
  StoredGame stored = RowAlmostFull(1);
  stored.position.filled |= Cells({{8, 0}});
  stored.position.bombs = {{geometry::IndexOf(8, 0), 1}};
  session.Resume(stored);
  // The cell at (4, 4) completes no line through (8, 0), so the bomb stays and counts down from 1
  // to 0. The two pairs still have room, so the game does not end earlier for lack of a place.
  const MoveOutcome move = session.Move(1, geometry::IndexOf(4, 4));
  EXPECT_EQ(move.bombs.wentOff, geometry::IndexOf(8, 0));
  EXPECT_EQ(move.end, GameEnd::BombWentOff);
  EXPECT_TRUE(session.position().bombs.empty());
}

TEST(Session, TheTrashTakesTwoPiecesAndIsNoMove) {
  Session session(SmallSetup(), 1);
  session.Resume(RowAlmostFull(0));
  const std::optional<RefillOutcome> first = session.Trash(0);
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(first->kind, Refill::None);
  const std::optional<RefillOutcome> second = session.Trash(1);
  ASSERT_TRUE(second.has_value());
  // Each piece adds 5, and at 10 the trash is full: the third piece is refused until EmptyTrash is
  // called.
  EXPECT_EQ(session.position().trash, 10);
  EXPECT_FALSE(session.Trash(2).has_value());
  EXPECT_EQ(session.position().moves, 0);
  EXPECT_EQ(session.position().score, 40);
  EXPECT_FALSE(session.CanUndo());
  session.EmptyTrash();
  // The last piece thrown away empties the tray: three new pieces.
  const std::optional<RefillOutcome> third = session.Trash(2);
  ASSERT_TRUE(third.has_value());
  EXPECT_EQ(third->kind, Refill::DealAll);
  for (const TraySlot& slot : session.tray()) EXPECT_FALSE(slot.empty());
}

TEST(Session, OnePieceAfterEveryUseClosesTheGap) {
  Session session(SmallSetup(RefillMode::AddNewOnAnyUse), 1);
  session.Resume(RowAlmostFull(0));
  const Tray before = session.tray();
  const MoveOutcome move = session.Move(0, geometry::IndexOf(4, 4));
  EXPECT_EQ(move.refill.kind, Refill::CloseUpAndDealLast);
  // The two pieces behind the used slot each move up by one, keeping their order and colours, and
  // the new piece goes into the last slot.
  EXPECT_EQ(session.tray()[0], before[1]);
  EXPECT_EQ(session.tray()[1], before[2]);
  EXPECT_FALSE(session.tray()[2].empty());
}

TEST(Session, TheTimerEndsOnlyATimerGameAndOnlyOnce) {
  for (std::int32_t modeId : {0, 1, 2}) {
    SCOPED_TRACE(modeId);
    Session session(SmallSetup(), 1);
    session.Resume(RowAlmostFull(modeId));
    // The stored time is kept in every mode, but reaching 0 ends the game only in mode 2. The
    // second Tick(0) returns false because the end is reported once.
    EXPECT_EQ(session.secondsLeft(), 60);
    EXPECT_FALSE(session.Tick(1));
    EXPECT_EQ(session.Tick(0), modeId == 2);
    EXPECT_FALSE(session.Tick(0));
    EXPECT_EQ(session.end(), modeId == 2 ? GameEnd::TimeOut : GameEnd::None);
  }
}

TEST(Session, AResumedTrayKeepsStoredPiecesAndColoursAndDealsOnlyWhatIsMissing) {
  Session session(SmallSetup(), 9);
  StoredGame stored = RowAlmostFull(0);
  // "(Clone)" after a template name is ignored, so slot 0 is the row of three. An empty name is a
  // used slot and stays empty, while a name not in the table is replaced by a dealt piece.
  stored.trayNames = {"three(Clone)", "", "gone"};
  stored.trayColours = {5, -1, 2};
  session.Resume(stored);
  EXPECT_EQ(session.tray()[0], (TraySlot{2, 5}));
  EXPECT_TRUE(session.tray()[1].empty());
  EXPECT_FALSE(session.tray()[2].empty());
  // A tray with no piece at all cannot be played on, so here the empty names lead to a full deal.
  stored.trayNames = {"", "", ""};
  session.Resume(stored);
  for (const TraySlot& slot : session.tray()) EXPECT_FALSE(slot.empty());
}

TEST(Session, ASavedGameLoadsBackAsItWas) {
  const LookTable looks{{Tint{0.1f, 0.1f, 0.1f}, Tint{0.9f, 0.9f, 0.9f}},
                        {Tint{1, 0, 0}, Tint{0, 1, 0}, Tint{0, 0, 1}}};
  Session played(SmallSetup(), 4);
  StoredGame stored = RowAlmostFull(2);
  // Only a cell with a look is written filled.
  for (int column : {4, 5, 6}) stored.position.looks[static_cast<std::size_t>(geometry::IndexOf(0, column))] = 1;
  played.Resume(stored);
  ASSERT_TRUE(played.Move(1, geometry::IndexOf(5, 3), 2).placed);
  ASSERT_TRUE(played.Trash(0).has_value());
  (void)played.Tick(37);
  pugi::xml_document saved;
  played.Save(saved, looks, 1);
  pugi::xml_document text;
  ASSERT_TRUE(document::Parse(text, document::Text(saved)));
  // The other seed makes sure that the tray compared below comes from the document and not from a
  // matching deal.
  Session loaded(SmallSetup(), 99);
  ASSERT_TRUE(loaded.Load(text, looks));
  EXPECT_EQ(loaded.mode(), Mode::Timer);
  EXPECT_EQ(loaded.secondsLeft(), 37);
  EXPECT_EQ(loaded.position().filled, played.position().filled);
  EXPECT_EQ(loaded.position().looks, played.position().looks);
  EXPECT_EQ(loaded.position().score, played.position().score);
  EXPECT_EQ(loaded.position().trash, 5);
  EXPECT_EQ(loaded.tray(), played.tray());

  pugi::xml_document undo;
  ASSERT_TRUE(played.SaveUndo(undo, looks, 0));
  // The undo document holds the board before the last move; the trash used after that move does
  // not replace it.
  EXPECT_EQ(document::ReadGame(undo, looks).position.filled, stored.position.filled);
  // A document that is no game to resume leaves the session as it was.
  pugi::xml_document nothing;
  document::MakeNew(nothing);
  EXPECT_FALSE(loaded.Load(nothing, looks));
  // The time is still 37, so a refused document has not been partly taken over.
  EXPECT_EQ(loaded.secondsLeft(), 37);
}

}  // namespace
}  // namespace rules
