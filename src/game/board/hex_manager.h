#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "game/board/hex_data.h"

namespace game {

/// The board: turns its direct children named "Hex_r_c" into the ordered cell list
/// `HexList` when it first starts (empty, or restored from the live document), empties it
/// again for a restart and recolours the empty cells when the theme changes.
class HexManager : public engine::Component {
 public:
  static inline HexManager* instance = nullptr;

  std::int32_t TotalRows = 10;
  std::int32_t TotalColumns = 10;
  /// The existing cells in scan order (row, then column ascending).
  std::vector<HexData> HexList;
  /// Empty tint: [0] dark theme, [1] light theme.
  std::array<engine::Color, 2> ThemeColors{};

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

  /// Builds `HexList` and the cells' looks: empty for a new game, from the document when a
  /// stored game is being resumed.
  void InitializeHexs();
  /// Rebuilds the board empty and drops every bomb entry of the document.
  void ReInitializeHexs();
  /// The undo: the live document becomes the previous move's snapshot and the cells, bombs,
  /// score and tray are rebuilt from it; without a snapshot the board is emptied and the
  /// score zeroed. Either way the snapshot is used up and the undo button hidden.
  void ProcessUndo();
  /// Gives every cell showing an empty tint the empty tint of the theme now current.
  void OnThemeChangedEvent(bool isDarkTheme);

  /// The record at an address, or null.
  [[nodiscard]] HexData* Find(std::int32_t row, std::int32_t column);

 private:
  void RestoreCell(engine::Image* image, std::int32_t row, std::int32_t column, bool& filled);
  void UndoToSnapshot();
  void UndoToEmptyBoard();
};

}  // namespace game
