/*
 * Holds the fixed table of piece shapes as cell offsets around an anchor at (0, 0), each with a
 * weight that falls from 6 for the smallest shapes to 1 for those of five cells. `Make` works out
 * where the anchor stands in each list, and the table is built once, on first request.
 */
#include "app/scene/piece_shapes.h"

#include <algorithm>

namespace app {
namespace {

// Neighbours of (0, 0): E (0, 1), W (0, -1), SE (1, 0), SW (1, -1), NE (-1, 1), NW (-1, 0).
PieceTemplate Make(std::string name, std::vector<PieceOffset> cells, int weight) {
  // Each shape must list (0, 0); without it the search gives the end and the index would lie past
  // the last cell. For "Piece-Arch" the anchor is the fourth entry, so the index is 3.
  const auto anchor = std::find(cells.begin(), cells.end(), PieceOffset{0, 0});
  // Worked out before `cells` is moved into the result, while its iterators can still be compared.
  const int markerIndex = static_cast<int>(anchor - cells.begin());
  return {std::move(name), std::move(cells), weight, markerIndex};
}

// The piece factory uses a row's position as its `hexID`, so inserting or reordering rows
// renumbers the pieces after them.
std::vector<PieceTemplate> BuildTemplates() {
  return {
      Make("Piece-Dot", {{0, 0}}, 6),
      Make("Piece-Pair-Row", {{0, 0}, {0, 1}}, 6),
      Make("Piece-Pair-DownRight", {{0, 0}, {1, 0}}, 6),
      Make("Piece-Pair-DownLeft", {{0, 0}, {1, -1}}, 6),
      Make("Piece-Three-Row", {{0, -1}, {0, 0}, {0, 1}}, 5),
      Make("Piece-Three-DownRight", {{-1, 0}, {0, 0}, {1, 0}}, 5),
      Make("Piece-Three-DownLeft", {{-1, 1}, {0, 0}, {1, -1}}, 5),
      Make("Piece-Triangle-Up", {{0, 0}, {1, -1}, {1, 0}}, 5),
      Make("Piece-Triangle-Down", {{0, 0}, {0, 1}, {1, 0}}, 5),
      Make("Piece-Bend-LowRight", {{0, -1}, {0, 0}, {1, 0}}, 4),
      Make("Piece-Bend-LowLeft", {{0, 1}, {0, 0}, {1, -1}}, 4),
      Make("Piece-Bend-HighRight", {{0, -1}, {0, 0}, {-1, 1}}, 3),
      Make("Piece-Bend-HighLeft", {{0, 1}, {0, 0}, {-1, 0}}, 3),
      Make("Piece-Chevron-Left", {{-1, 1}, {0, 0}, {1, 0}}, 3),
      Make("Piece-Chevron-Right", {{-1, 0}, {0, 0}, {1, -1}}, 3),
      Make("Piece-Four-Row", {{0, -1}, {0, 0}, {0, 1}, {0, 2}}, 3),
      Make("Piece-Four-DownRight", {{-1, 0}, {0, 0}, {1, 0}, {2, 0}}, 3),
      Make("Piece-Four-DownLeft", {{-1, 1}, {0, 0}, {1, -1}, {2, -2}}, 3),
      Make("Piece-Rhombus-Left", {{0, 0}, {0, 1}, {1, -1}, {1, 0}}, 2),
      Make("Piece-Rhombus-Right", {{0, 0}, {0, 1}, {1, 0}, {1, 1}}, 2),
      Make("Piece-Rhombus-Tall", {{-1, 0}, {0, -1}, {0, 0}, {1, -1}}, 2),
      Make("Piece-Zigzag", {{0, -1}, {0, 0}, {1, 0}, {1, 1}}, 2),
      Make("Piece-Arch", {{-1, 0}, {-1, 1}, {0, -1}, {0, 0}, {0, 1}}, 1),
      Make("Piece-Cup", {{0, -1}, {0, 0}, {0, 1}, {1, -1}, {1, 0}}, 1),
  };
}

}  // namespace

const std::vector<PieceTemplate>& PieceTemplates() {
  // Initialised on the first call and kept until the program ends, so callers may hold on to the
  // reference.
  static const std::vector<PieceTemplate> templates = BuildTemplates();
  return templates;
}

}  // namespace app
