#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

/// A board address read back from a cell object's name ("Hex_3_5"). Invalid addresses carry
/// −1 in a part that did not parse.
struct CellAddress {
  std::int32_t row = -1;
  std::int32_t column = -1;

  /// False when the name had fewer than three parts or a part did not parse.
  [[nodiscard]] bool valid() const { return row != -1 && column != -1; }
};

/// Splits the name at every "_": the row is the second part, the column the third.
[[nodiscard]] CellAddress ReadCellAddress(std::string_view objectName);

/// The name of the cell object at an address: "Hex_" row "_" column.
[[nodiscard]] std::string CellObjectName(std::int32_t row, std::int32_t column);

}  // namespace game
