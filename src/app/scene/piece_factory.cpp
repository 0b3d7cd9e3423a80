/*
 * Turns each row of the piece table into a recipe, a function that builds a fresh piece object on
 * every call. A recipe measures the shape, lays out its cells and marker around the origin, then
 * fills in the `Hex` component. `BuildTemplates` runs each recipe once for the template itself and
 * stores the recipe on it for further copies.
 */
#include "app/scene/piece_factory.h"

#include <algorithm>
#include <set>

#include "app/scene/board_layout.h"
#include "app/scene/scene_layout.h"
#include "engine/ui/image.h"
#include "game/board/hex.h"

namespace app {

engine::Recipe PieceFactory::Recipe(const PieceTemplate& piece, int hexID) {
  // Both values are captured by copy, so the recipe stays usable however long the caller's `piece`
  // lives.
  return [piece, hexID] {
    // The bounding box of the cell centres, so the shape can be centred on the origin.
    engine::Vector2 low{1e9f, 1e9f}, high{-1e9f, -1e9f};
    std::set<int> rows, columns;
    // The first cell replaces the extreme start values, so a piece needs at least one cell for its
    // box to make sense.
    for (const PieceOffset& o : piece.cells) {
      const engine::Vector2 at = BoardLayout::OffsetVector(o.rowID, o.columnId);
      low = {std::min(low.x, at.x), std::min(low.y, at.y)};
      high = {std::max(high.x, at.x), std::max(high.y, at.y)};
      rows.insert(o.rowID);
      columns.insert(o.columnId);
    }
    const engine::Vector2 centre = (low + high) * 0.5f;
    const engine::Vector2 cellSize = SceneLayout::kCellImageSize;

    auto object = std::make_unique<engine::GameObject>(piece.name, true);
    // The box spans cell centres only, so one cell size is added for the outer halves; for a
    // single cell `high - low` is zero and the size is exactly one cell.
    object->transform().sizeDelta = high - low + cellSize;
    engine::GameObject* cells = object->CreateChild("Cells");
    cells->transform().sizeDelta = object->transform().sizeDelta;
    for (std::size_t i = 0; i < piece.cells.size(); ++i) {
      const PieceOffset& o = piece.cells[i];
      engine::GameObject* cell = cells->CreateChild("Cell" + std::to_string(i));
      cell->transform().Place({0.5f, 0.5f}, BoardLayout::OffsetVector(o.rowID, o.columnId) - centre, cellSize);
      auto* image = cell->AddComponent<engine::Image>();
      image->raycastTarget = false;
      // Invisible until the piece's colour is applied when it starts.
      image->color = engine::Color::clear();
    }
    // Used as an index unchecked, so `markerIndex` must point at an existing cell.
    const PieceOffset& anchor = piece.cells[static_cast<std::size_t>(piece.markerIndex)];
    engine::GameObject* marker = cells->CreateChild("Marker");
    marker->transform().Place({0.5f, 0.5f}, BoardLayout::OffsetVector(anchor.rowID, anchor.columnId) - centre,
                              {8.f, 8.f});

    auto* hex = object->AddComponent<game::Hex>();
    hex->blockProbability = piece.blockProbability;
    hex->MainSet = cells;
    game::BlockShape& shape = hex->ObjectDetails;
    shape.hexID = hexID;
    shape.totalHexs = static_cast<std::int32_t>(piece.cells.size());
    // The sets count distinct values: cells (0, 0), (1, -1), (1, 0) give 2 rows and 2 columns.
    shape.totalRows = static_cast<std::int32_t>(rows.size());
    shape.totalColumns = static_cast<std::int32_t>(columns.size());
    // These are the authored grid offsets, not the centred positions, in the same order as the
    // "Cell" children.
    for (const PieceOffset& o : piece.cells) shape.objectBlocksids.push_back({o.rowID, o.columnId});
    shape.ColliderObject = marker;
    return object;
  };
}

std::vector<engine::GameObject*> PieceFactory::BuildTemplates(engine::GameObject* parent) {
  std::vector<engine::GameObject*> templates;
  const auto& table = PieceTemplates();
  for (std::size_t i = 0; i < table.size(); ++i) {
    engine::Recipe recipe = Recipe(table[i], static_cast<int>(i));
    std::unique_ptr<engine::GameObject> object = recipe();
    // Moved only after the call above, since a moved-from recipe could no longer build the object.
    object->recipe = std::move(recipe);
    templates.push_back(parent->AddChild(std::move(object)));
  }
  return templates;
}

}  // namespace app
