#pragma once

#include "app/assets/cell_sprites.h"
#include "engine/core/math.h"

namespace app {

/// Where the game-play screen puts things, in canvas units on the 1080 × 1920 reference
/// canvas, y up, origin at the canvas centre: the score on top, the board in the middle,
/// the tray under it, undo and trash at the bottom corners.
struct SceneLayout {
  static constexpr engine::Vector2 kBestRow{0.f, 852.f};
  static constexpr engine::Vector2 kScore{0.f, 700.f};
  static constexpr engine::Vector2 kTimerBar{0.f, 596.f};
  static constexpr engine::Vector2 kTimerBarSize{555.f, 26.f};

  static constexpr engine::Vector2 kBoardCentre{0.f, 84.f};
  /// Cells are drawn a little smaller than their spacing, leaving a thin groove between them.
  static constexpr float kCellImageScale = 0.94f;
  static constexpr engine::Vector2 kCellImageSize{CellSprites::kWidth * kCellImageScale,
                                                  CellSprites::kHeight* kCellImageScale};

  /// The tray's slots take the presses; a piece rests 60 units below its slot's centre.
  static constexpr engine::Vector2 kTrayCentre{0.f, -556.f};
  static constexpr float kSlotSpacing = 345.f;
  static constexpr engine::Vector2 kSlotSize{330.f, 400.f};

  static constexpr float kCornerButton = 150.f;
  static constexpr engine::Vector2 kUndo{-400.f, -842.f};
  static constexpr engine::Vector2 kTrash{400.f, -842.f};

  static constexpr engine::Vector2 kReasonPanel{0.f, 84.f};
  static constexpr engine::Vector2 kReasonPanelSize{820.f, 220.f};
};

}  // namespace app
