#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "game/board/hex_data.h"
#include "rules/position.h"
#include "rules/session.h"

namespace game {

/// The board: turns its direct children named "Hex_r_c" into the ordered cell list
/// `HexList` when it first starts (empty, or restored from the live document), empties it
/// again for a restart and recolours the empty cells when the theme changes.
class HexManager : public engine::Component {
 public:
  static inline HexManager* instance = nullptr;

  HexManager() { position = EmptyBoard(); }

  std::int32_t TotalRows = 10;
  std::int32_t TotalColumns = 10;
  /// The game the board shows. Its position is the board's and its bomb step is the screen's;
  /// the scene still deals the tray, plays the move's sequence and keeps the undo snapshot
  /// itself, so the session's tray, draws and snapshot stay unused for now.
  rules::Session session{{}, 0};
  /// The session's position: filled cells, looks, bombs, score, placements and trash. Every
  /// view reads it (`HexList`'s flags, `GamePlay::Score`, the bomb records, the trash
  /// count); cells the board lacks count as filled, so nothing fits there.
  rules::Position& position = session.PositionToWrite();
  /// The existing cells in scan order (row, then column ascending), views of `position`.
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

  /// A position without cells yet: every cell counts as filled.
  [[nodiscard]] static rules::Position EmptyBoard();

 private:
  // `HexList` starts over: no cell yet, so every cell of the position counts as filled.
  void StartCellList();
  // Appends the record of a cell and gives the position its flag and look.
  void ListCell(std::int32_t id, std::int32_t row, std::int32_t column, bool filled, engine::Image* image);
  void RestoreCell(engine::Image* image, std::int32_t row, std::int32_t column, bool& filled);
  void UndoToSnapshot();
  void UndoToEmptyBoard();
};

}  // namespace game
