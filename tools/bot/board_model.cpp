/*
 * Keeps a flat copy of the board on which moves can be tried ahead of the game. The constructor
 * collects the lines once, first the rows and then the two diagonal directions, each as a list of
 * cell indices. Fits tests a placement and Place carries it out, clearing full lines; CountFits
 * and CountHoles measure the position that results.
 */
#include "board_model.h"

#include "app/scene/board_layout.h"

namespace bot {

using app::BoardLayout;

BoardModel::BoardModel() {
  for (int r = 0; r < 9; ++r) {
    std::vector<int> row;
    for (int c = 0; c < 9; ++c) {
      if (BoardLayout::Exists(r, c)) row.push_back(Index(r, c));
    }
    lines_.push_back(row);
  }
  std::vector<app::LineRecord> records = BoardLayout::DownRightLines();
  for (const app::LineRecord& rec : BoardLayout::DownLeftLines()) records.push_back(rec);
  {
    for (const app::LineRecord& rec : records) {
      std::vector<int> line;
      for (int r = rec.RowStartIndex, c = rec.columnStartIndex; r <= rec.rowLastElement && c <= rec.columnLastElement;
           r += rec.AddtoRow, c += rec.AddtoColumn) {
        // Addresses on the line that are not real cells are left out, as they could never be
        // filled and the line would never count as full.
        if (BoardLayout::Exists(r, c)) line.push_back(Index(r, c));
      }
      lines_.push_back(line);
    }
  }
}

bool BoardModel::Fits(const std::vector<app::PieceOffset>& piece, int row, int column) const {
  // The anchor is tested on its own, so it must be free even when the piece's offsets do not
  // include it.
  if (!BoardLayout::Exists(row, column) || Filled(row, column)) return false;
  for (const app::PieceOffset& o : piece) {
    const int r = row + o.rowID, c = column + o.columnId;
    if (!BoardLayout::Exists(r, c) || Filled(r, c)) return false;
  }
  return true;
}

int BoardModel::Place(const std::vector<app::PieceOffset>& piece, int row, int column) {
  // Nothing is checked here; the caller must have had true from Fits for the same arguments, or an
  // index could leave the array.
  for (const app::PieceOffset& o : piece) SetFilled(row + o.rowID, column + o.columnId, true);
  // Full lines are gathered before any is cleared, because lines cross. If one cell completes a
  // row and a diagonal, both count and 2 is returned; clearing the row first would break the
  // diagonal.
  std::vector<const std::vector<int>*> full;
  for (const auto& line : lines_) {
    bool all = !line.empty();
    for (int i : line) all = all && filled_[static_cast<std::size_t>(i)];
    if (all) full.push_back(&line);
  }
  for (const auto* line : full) {
    for (int i : *line) filled_[static_cast<std::size_t>(i)] = false;
  }
  return static_cast<int>(full.size());
}

int BoardModel::CountFits(const std::vector<app::PieceOffset>& piece) const {
  int count = 0;
  for (const auto& cell : BoardLayout::Cells()) count += Fits(piece, cell.row, cell.column) ? 1 : 0;
  return count;
}

void BoardModel::CountHoles(int& isolated, int& narrow) const {
  // The six neighbours of a cell: for (4, 4) they are (4, 5), (4, 3), (5, 4), (5, 3), (3, 5) and
  // (3, 4).
  static constexpr int kSteps[6][2] = {{0, 1}, {0, -1}, {1, 0}, {1, -1}, {-1, 1}, {-1, 0}};
  isolated = narrow = 0;
  for (const auto& cell : BoardLayout::Cells()) {
    if (Filled(cell.row, cell.column)) continue;
    int open = 0;
    for (const auto& s : kSteps) {
      const int r = cell.row + s[0], c = cell.column + s[1];
      // A neighbour outside the board counts as closed, just like a filled one, so cells at the
      // edge become holes sooner.
      open += BoardLayout::Exists(r, c) && !Filled(r, c) ? 1 : 0;
    }
    isolated += open == 0 ? 1 : 0;
    narrow += open == 1 ? 1 : 0;
  }
}

}  // namespace bot
