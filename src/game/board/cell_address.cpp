/*
 * Writes a board address into a cell object's name and reads it back, so that a scene object found
 * by a pointer probe can be matched to its cell.
 */
#include "game/board/cell_address.h"

#include <vector>

#include "ui/extention_methods.h"

namespace game {
namespace {
// Only a whole decimal number counts; "3a" and "" give -1, no cell.
std::int32_t ParsePart(std::string_view part) { return ExtentionMethods::TryParseInt(part, -1); }
}  // namespace

CellAddress ReadCellAddress(std::string_view objectName) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t at = objectName.find('_', start);
    parts.push_back(objectName.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) break;
    start = at + 1;
  }
  // "Hex_3_5" splits into "Hex", "3" and "5", giving row 3, column 5; "Hex_3" has two parts and
  // gives the invalid default.
  if (parts.size() < 3) return {};
  return {ParsePart(parts[1]), ParsePart(parts[2])};
}

std::string CellObjectName(std::int32_t row, std::int32_t column) {
  return "Hex_" + std::to_string(row) + "_" + std::to_string(column);
}

}  // namespace game
