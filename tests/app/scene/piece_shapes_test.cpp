/*
 * Checks the table of piece templates as plain data, without an engine or a scene. Shapes are
 * compared as sets of row and column offsets that Normalised has moved to a common origin, so
 * templates that differ only in anchor or cell order count as the same shape, while rotated ones
 * stay different. The helpers Connected and FitsSomewhereOnAnEmptyBoard judge one piece at a time,
 * and the remaining tests look across the table for straight lines and draw weights.
 */
#include "app/scene/piece_shapes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

#include "app/scene/board_layout.h"

namespace app {
namespace {

using Cells = std::set<std::pair<int, int>>;

// Shifts the cells so that the lowest row becomes 0 and the smallest column within that row
// becomes 0. For example (-1, 1) (0, 0) becomes (0, 0) (1, -1), so later rows may still have
// negative columns. Repeated offsets merge in the set, which lets a caller detect them by
// comparing sizes.
Cells Normalised(const std::vector<PieceOffset>& offsets) {
  int minRow = 99, minColumn = 99;
  for (const auto& o : offsets) minRow = std::min(minRow, o.rowID);
  // Needs a second pass, because the row to search is known only once every offset has been seen.
  for (const auto& o : offsets) {
    if (o.rowID == minRow) minColumn = std::min(minColumn, o.columnId);
  }
  Cells cells;
  for (const auto& o : offsets) cells.emplace(o.rowID - minRow, o.columnId - minColumn);
  return cells;
}

// Flood fill from the first cell; the piece is connected when the fill reaches all of them. The
// list must not be empty, since the first element is dereferenced, and the caller asserts that
// beforehand.
bool Connected(const std::vector<PieceOffset>& offsets) {
  // The six neighbours of a hex in these addresses. (1, 1) and (-1, -1) are not among them, so a
  // piece of just (0, 0) and (1, 1) is not connected.
  const int steps[6][2] = {{0, 1}, {0, -1}, {1, 0}, {1, -1}, {-1, 1}, {-1, 0}};
  Cells all;
  for (const auto& o : offsets) all.emplace(o.rowID, o.columnId);
  Cells seen{*all.begin()};
  std::vector<std::pair<int, int>> todo{*all.begin()};
  while (!todo.empty()) {
    const auto [r, c] = todo.back();
    todo.pop_back();
    for (const auto& s : steps) {
      const std::pair<int, int> next{r + s[0], c + s[1]};
      // A cell is queued only when it is newly seen, which is what makes the loop end.
      if (all.count(next) && seen.insert(next).second) todo.push_back(next);
    }
  }
  return seen.size() == all.size();
}

bool FitsSomewhereOnAnEmptyBoard(const PieceTemplate& piece) {
  for (const auto& anchor : BoardLayout::Cells()) {
    const bool fits = std::all_of(piece.cells.begin(), piece.cells.end(), [&](const PieceOffset& o) {
      return BoardLayout::Exists(anchor.row + o.rowID, anchor.column + o.columnId);
    });
    if (fits) return true;
  }
  return false;
}

TEST(PieceShapesTest, EveryTemplateIsAUsableConnectedShape) {
  const auto& templates = PieceTemplates();
  ASSERT_GE(templates.size(), 20u);
  std::set<std::string> names;
  std::set<Cells> shapes;
  for (const PieceTemplate& piece : templates) {
    SCOPED_TRACE(piece.name);
    EXPECT_TRUE(names.insert(piece.name).second) << "name used twice";
    // Cells and tray slots are recognised by these parts of their names.
    EXPECT_EQ(piece.name.find("Hex_"), std::string::npos);
    EXPECT_EQ(piece.name.find("objcontainer"), std::string::npos);
    EXPECT_EQ(piece.name.find("(Clone)"), std::string::npos);
    EXPECT_GT(piece.blockProbability, 0);
    ASSERT_FALSE(piece.cells.empty());
    EXPECT_LE(piece.cells.size(), 5u);
    ASSERT_GE(piece.markerIndex, 0);
    ASSERT_LT(piece.markerIndex, static_cast<int>(piece.cells.size()));
    EXPECT_EQ(piece.cells[static_cast<std::size_t>(piece.markerIndex)], (PieceOffset{0, 0}))
        << "the marker's cell is the anchor";
    EXPECT_EQ(Normalised(piece.cells).size(), piece.cells.size()) << "an offset appears twice";
    EXPECT_TRUE(Connected(piece.cells));
    EXPECT_TRUE(FitsSomewhereOnAnEmptyBoard(piece));
    EXPECT_TRUE(shapes.insert(Normalised(piece.cells)).second) << "same shape as another template";
  }
}

TEST(PieceShapesTest, StraightPiecesExistInAllThreeDirections) {
  std::set<Cells> shapes;
  for (const PieceTemplate& piece : PieceTemplates()) shapes.insert(Normalised(piece.cells));
  const int directions[3][2] = {{0, 1}, {1, 0}, {1, -1}};
  for (int length = 1; length <= 4; ++length) {
    for (const auto& d : directions) {
      std::vector<PieceOffset> line;
      // Length 3 along (1, -1) gives (0, 0) (1, -1) (2, -2). Length 1 is the same single cell in
      // all three directions.
      for (int k = 0; k < length; ++k) line.push_back({k * d[0], k * d[1]});
      EXPECT_TRUE(shapes.count(Normalised(line)))
          << "no straight " << length << " along (" << d[0] << ", " << d[1] << ")";
    }
  }
}

TEST(PieceShapesTest, SmallPiecesAreDrawnMoreOftenThanLargeOnes) {
  // Per piece size, the average weight: a tray of mostly small pieces keeps a game going.
  double weight[6] = {}, count[6] = {};
  for (const PieceTemplate& piece : PieceTemplates()) {
    weight[piece.cells.size()] += piece.blockProbability;
    count[piece.cells.size()] += 1;
  }
  for (int size = 2; size <= 5; ++size) {
    // Skips a comparison when either size has no template, since its average would divide by zero.
    if (count[size] == 0 || count[size - 1] == 0) continue;
    EXPECT_GE(weight[size - 1] / count[size - 1], weight[size] / count[size]) << "size " << size;
  }
}

}  // namespace
}  // namespace app
