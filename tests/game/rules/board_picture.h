#pragma once

#include <array>
#include <cstring>
#include <stdexcept>
#include <string>

#include "rules/board_geometry.h"
#include "rules/position.h"

namespace rules::pictures {

/// A position drawn row by row, top to bottom: '#' a filled cell, '.' a free one (rows of
/// 5, 6, 7, 8, 9, 8, 7, 6, 5 cells, from the row's first column).
inline Position Picture(const std::array<const char*, geometry::kScanRows>& rows) {
  Position p;
  for (int r = 0; r < geometry::kScanRows; ++r) {
    const int first = r < 4 ? 4 - r : 0;
    const int length = r < 4 ? 5 + r : 13 - r;
    const char* row = rows[static_cast<std::size_t>(r)];
    if (static_cast<int>(std::strlen(row)) != length) throw std::invalid_argument("row " + std::to_string(r));
    for (int k = 0; k < length; ++k) {
      if (row[k] == '#') p.filled |= geometry::Bit(geometry::IndexOf(r, first + k));
    }
  }
  return p;
}

inline int Cell(int row, int column) { return geometry::IndexOf(row, column); }

}  // namespace rules::pictures
