/*
 * Drags pieces over the board through the harness and checks the three stages of a move: the hint
 * while hovering, the cells and points after a drop, and the clearing of full lines. The placement
 * tests compare the board with the cells the harness computes for a piece at an anchor. The line
 * tests are driven by a table of cases: each fills its lines except for the cells the piece will
 * cover, adds a component that watches the cells frame by frame, then drops the piece. The order
 * and pace of the clearing are then rebuilt from the times that component noted, so it must be in
 * the scene before the drop.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/core/time.h"
#include "game_harness.h"
#include "ui/sound.h"

namespace app::testing {
namespace {

class PlacementTest : public GameHarness {};

TEST_F(PlacementTest, HintCoversExactlyThePieceCellsInItsColourOrNothing) {
  PutPiece(0, "Piece-Triangle-Down");
  const game::Hex& piece = *HexIn(0);
  PieceDragger drag(*runner);
  std::string error;
  ASSERT_TRUE(drag.PickUp(0, error)) << error;

  // HoverOver also returns true where the piece does not fit, as the later steps show. The
  // assertion therefore only guards the drag itself; the set of hinted cells is the real result.
  ASSERT_TRUE(drag.HoverOver(4, 4, error)) << error;
  EXPECT_EQ(HintedCells(), Covered(piece, 4, 4));
  for (const auto& [r, c] : Covered(piece, 4, 4)) {
    const engine::Color tint = Data(r, c).hexImg->color;
    // Only red, green and blue are compared, which leaves the hint free to have its own alpha.
    EXPECT_FLOAT_EQ(tint.r, piece.ObjectDetails.hexColor.r);
    EXPECT_FLOAT_EQ(tint.g, piece.ObjectDetails.hexColor.g);
    EXPECT_FLOAT_EQ(tint.b, piece.ObjectDetails.hexColor.b);
  }
  // One cell of the shape would leave the board: no hint at all, the old one is gone.
  ASSERT_TRUE(drag.HoverOver(0, 8, error)) << error;
  EXPECT_TRUE(HintedCells().empty());
  // One cell would land on a filled cell: no hint either.
  Fill(6, 2);
  ASSERT_TRUE(drag.HoverOver(5, 2, error)) << error;
  EXPECT_TRUE(HintedCells().empty());
  // Back on free cells, and then off the board: the hint follows and goes.
  ASSERT_TRUE(drag.HoverOver(2, 5, error)) << error;
  EXPECT_EQ(HintedCells(), Covered(piece, 2, 5));
  drag.HoverMarkerAt({0.f, -820.f});
  EXPECT_TRUE(HintedCells().empty());
  EXPECT_EQ(drag.Release(error), DropResult::Returned);
  EXPECT_EQ(PieceIn(0)->name, "Piece-Triangle-Down") << "the piece went back to its slot";
  // Only the cell filled by hand remains, so neither hovering nor the returned piece has filled
  // anything.
  EXPECT_EQ(FilledCells(), (Cells{{6, 2}}));
}

TEST_F(PlacementTest, ADropFillsExactlyTheCoveredCellsAndScoresTenPerCell) {
  struct Case {
    const char* piece;
    int row, column;
  };
  // The board is not reset between cases, so the four placements must not overlap or complete a
  // line: either would break the running score or the set of filled cells.
  const Case cases[] = {
      {"Piece-Dot", 0, 4}, {"Piece-Four-DownLeft", 3, 3}, {"Piece-Arch", 7, 3}, {"Piece-Rhombus-Tall", 5, 7}};
  int score = 0;
  Cells filled;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.piece);
    PutPiece(1, c.piece);
    const game::Hex& piece = *HexIn(1);
    // The covered cells and the sprite are read before the drop, so the checks after it no longer
    // need the piece.
    const Cells covered = Covered(piece, c.row, c.column);
    const engine::SpritePtr sprite = piece.ObjectDetails.hexSprite;
    ASSERT_EQ(Place(1, c.row, c.column), DropResult::Placed);
    // A failed insert means that two cases share a cell, which would make the table itself wrong.
    for (const Cell& cell : covered) EXPECT_TRUE(filled.insert(cell).second);
    EXPECT_EQ(FilledCells(), filled);
    for (const auto& [r, col] : covered) EXPECT_EQ(Data(r, col).hexImg->sprite, sprite);
    score += 10 * static_cast<int>(covered.size());
    // The score is right as soon as the drop is done, while its label gets half a second to catch
    // up.
    EXPECT_EQ(controller().Score, score);
    engine.Advance(0.5);
    EXPECT_EQ(controller().txtScore->text, std::to_string(score)) << "the label ends on the score";
  }
}

// Notes the time at which each watched cell goes from filled to empty, frame by frame.
class ClearingWatch : public engine::Component {
 public:
  std::vector<Cell> watched;
  // Cells must be seen filled first. Those the piece will cover are still empty before the drop
  // and would otherwise be noted as emptied at once.
  std::set<Cell> seenFilled;
  std::map<Cell, float> emptiedAt;
  void LateUpdate() override {
    for (const Cell& cell : watched) {
      const game::HexData* data = game::HexManager::instance->Find(cell.first, cell.second);
      if (!data) continue;
      if (data->isFilled) {
        seenFilled.insert(cell);
      } else if (seenFilled.count(cell) && !emptiedAt.count(cell)) {
        // Only the first emptying is noted, so a cell listed twice in watched keeps one time.
        emptiedAt[cell] = engine::Time::time;
      }
    }
  }
};

struct LineCase {
  const char* name;
  /// The lines' cells in the order the clearing visits them; a cell on two lines comes twice.
  std::vector<Cell> visits;
  const char* piece;
  Cell anchor;
  // Feeds the expected line points, and must match the number of full lines the drop makes.
  int lines;
  // GoogleTest finds this overload by argument lookup and prints the case's name in messages
  // instead of its raw bytes.
  friend void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }
};

// Keeps the order of BoardLayout::Cells(), which the test takes as the order of clearing.
std::vector<Cell> Row(int r) {
  std::vector<Cell> cells;
  for (const auto& a : BoardLayout::Cells())
    if (a.row == r) cells.emplace_back(a.row, a.column);
  return cells;
}
std::vector<Cell> DownRight(int c) {
  std::vector<Cell> cells;
  for (const auto& a : BoardLayout::Cells())
    if (a.column == c) cells.emplace_back(a.row, a.column);
  return cells;
}
// On this diagonal row and column add up to a constant: with sum 8, one step down from (4, 4)
// leads to (5, 3).
std::vector<Cell> DownLeft(int sum) {
  std::vector<Cell> cells;
  for (const auto& a : BoardLayout::Cells())
    if (a.row + a.column == sum) cells.emplace_back(a.row, a.column);
  return cells;
}
// Joins the lines without removing duplicates, since a shared cell has to be visited, timed and
// heard twice.
std::vector<Cell> Then(std::vector<Cell> a, const std::vector<Cell>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

class LineClearingTest : public GameHarness, public ::testing::WithParamInterface<LineCase> {};

TEST_P(LineClearingTest, FullLinesClearCellByCellInOrderAndScore) {
  const LineCase& c = GetParam();
  PutPiece(2, c.piece);
  const Cells covered = Covered(*HexIn(2), c.anchor.first, c.anchor.second);
  for (const Cell& cell : c.visits) {
    // In the Crossing case the shared cell (4, 4) is the one the dot covers, so it is skipped on
    // both of its visits.
    if (!covered.count(cell)) Fill(cell.first, cell.second);
  }
  auto* watch = engine.scene().CreateRoot("Watch")->AddComponent<ClearingWatch>();
  watch->watched = c.visits;
  game::Sound* sound = game::Sound::instance;
  const int soundsBefore = sound->audioSource->playCount();

  ASSERT_EQ(Place(2, c.anchor.first, c.anchor.second), DropResult::Placed);
  // Checked with no further Advance, so the clearing has to be over by the time Place returns.
  EXPECT_TRUE(FilledCells().empty()) << "every line cleared";
  const int placement = 10 * static_cast<int>(covered.size());
  // One line gives (50 + 50) * 1 = 100 and two give (100 + 50) * 2 = 300, so Crossing ends on 10 +
  // 300 = 310.
  const int linePoints = (c.lines * 50 + 50) * c.lines;
  engine.Advance(1.0);
  EXPECT_EQ(controller().Score, placement + linePoints);

  // Each visit waits 0.025 s (two frames of 1/60 s); a cell's first visit empties it.
  std::vector<Cell> firstVisits;
  // Entry i counts the visits from the previous first visit up to this one, repeats included. It
  // is normally 1, and 2 where a repeated cell lies in between.
  std::vector<int> waitsBefore;
  int waits = 0;
  for (const Cell& cell : c.visits) {
    if (std::find(firstVisits.begin(), firstVisits.end(), cell) == firstVisits.end()) {
      firstVisits.push_back(cell);
      waitsBefore.push_back(waits);
      waits = 0;
    }
    ++waits;
  }
  // Must hold before the loop below, where looking up a missing cell with [] would silently add a
  // time of 0.
  ASSERT_EQ(watch->emptiedAt.size(), firstVisits.size());
  for (std::size_t i = 1; i < firstVisits.size(); ++i) {
    const float gap = watch->emptiedAt[firstVisits[i]] - watch->emptiedAt[firstVisits[i - 1]];
    // With one wait the gap must lie between 0.024 and about 0.034 s, with two between 0.049 and
    // about 0.068 s. The millisecond on each side absorbs float rounding.
    EXPECT_GT(gap, 0.025f * static_cast<float>(waitsBefore[i]) - 0.001f) << "cell " << i;
    EXPECT_LT(gap, 2.f / 60.f * static_cast<float>(waitsBefore[i]) + 0.001f) << "cell " << i;
  }
  // The place sound, the line chime, and one pop per visit.
  EXPECT_EQ(sound->audioSource->playCount() - soundsBefore, 2 + static_cast<int>(c.visits.size()));
}

INSTANTIATE_TEST_SUITE_P(Lines, LineClearingTest,
                         ::testing::Values(LineCase{"Row", Row(4), "Piece-Pair-Row", {4, 3}, 1},
                                           LineCase{"ShortRow", Row(0), "Piece-Dot", {0, 8}, 1},
                                           LineCase{"DownRight", DownRight(4), "Piece-Pair-DownRight", {3, 4}, 1},
                                           LineCase{"DownLeft", DownLeft(8), "Piece-Three-DownLeft", {4, 4}, 1},
                                           // Column 4 is found before row 4; their shared cell clears with the column.
                                           LineCase{"Crossing", Then(DownRight(4), Row(4)), "Piece-Dot", {4, 4}, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace app::testing
