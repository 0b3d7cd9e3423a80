#pragma once

#include <vector>

#include "app/scene/piece_shapes.h"
#include "engine/core/game_object.h"

namespace app {

/// Turns the authored piece table into templates the tray copies.
class PieceFactory {
 public:
  /// A recipe for a fresh piece of the template: the `Hex` component with its shape and
  /// weight; its first child "Cells" (the part scaled while dragged) holding one image per
  /// cell and the "Marker" probed during a drag, on the anchor cell. The cells are centred on
  /// the piece's origin, so the piece sits centred in its slot and under the pointer. Cell
  /// images take no pointer hits: a press on a tray piece reaches its slot.
  [[nodiscard]] static engine::Recipe Recipe(const PieceTemplate& piece, int hexID);
  /// Every template in table order, built under `parent` (an inactive holder).
  static std::vector<engine::GameObject*> BuildTemplates(engine::GameObject* parent);
};

}  // namespace app
