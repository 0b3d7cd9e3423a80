#pragma once

#include <string>
#include <vector>

namespace app {

/// One cell of a piece: its offset from the anchor in board rows and columns.
struct PieceOffset {
  int rowID = 0;
  int columnId = 0;
  constexpr bool operator==(const PieceOffset&) const = default;
};

/// An authored piece template: a unique name (the name the saved game stores), its cells,
/// its weight in the tray's draw, and which cell carries the drag marker. The marker's cell
/// is the anchor of the offsets, so it is always the offset (0, 0).
struct PieceTemplate {
  std::string name;
  std::vector<PieceOffset> cells;
  int blockProbability = 1;
  int markerIndex = 0;
};

/// Every piece template, in the order the tray's template list holds them. Small pieces are
/// drawn often and large ones rarely, so a careful player can keep the board open for long.
[[nodiscard]] const std::vector<PieceTemplate>& PieceTemplates();

}  // namespace app
