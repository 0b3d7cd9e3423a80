/*
 * Checks that a cell's row and column are read from an object name split at underscores, with -1
 * for a part that is missing or not wholly a number, and that built names read back.
 */
#include "game/board/cell_address.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(CellAddressTest, ReadsRowAndColumnFromTheSecondAndThirdPartsOfTheName) {
  struct Case {
    const char* name;
    int row, column;
  };
  const Case cases[] = {
      {"Hex_3_5", 3, 5},      {"Hex_0_8", 0, 8}, {"Hex_12_40", 12, 40},
      {"Hex_3_5_copy", 3, 5},                                   // further parts are ignored
      {"Hex_3", -1, -1},      {"Hex", -1, -1},   {"", -1, -1},  // fewer than three parts
      {"Hex_a_5", -1, 5},     {"Hex_3_", 3, -1}, {"Hex_3_5x", 3, -1},
      {"TrashBtn", -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CellAddress address = ReadCellAddress(c.name);
    EXPECT_EQ(address.row, c.row);
    EXPECT_EQ(address.column, c.column);
    // One bad part makes the whole address invalid, even though the other keeps its value, as in
    // "Hex_a_5" with column 5.
    EXPECT_EQ(address.valid(), c.row != -1 && c.column != -1);
  }
  EXPECT_EQ(CellObjectName(3, 5), "Hex_3_5");
  EXPECT_EQ(ReadCellAddress(CellObjectName(8, 0)).row, 8);
}

}  // namespace
}  // namespace game
