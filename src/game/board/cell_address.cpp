#include "game/board/cell_address.h"

#include <charconv>
#include <vector>

namespace game {
namespace {
std::int32_t ParsePart(std::string_view part) {
  std::int32_t value = -1;
  const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
  // Only a whole decimal number counts; "3a" and "" do not.
  if (error != std::errc() || end != part.data() + part.size()) return -1;
  return value;
}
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
  if (parts.size() < 3) return {};
  return {ParsePart(parts[1]), ParsePart(parts[2])};
}

std::string CellObjectName(std::int32_t row, std::int32_t column) {
  return "Hex_" + std::to_string(row) + "_" + std::to_string(column);
}

}  // namespace game
