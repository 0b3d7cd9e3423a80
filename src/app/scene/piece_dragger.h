#pragma once

#include <string>

#include "app/script_runner.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace app {

/// What became of a drag.
enum class DropResult {
  /// The piece went onto the board and its placement (clearing, refill, out-of-moves check)
  /// has run to its end.
  Placed,
  /// The piece did not fit there and went back to its slot.
  Returned,
  /// The drag could not be made: an empty slot, no such cell, nothing picked up.
  Failed,
};

/// Drags a tray piece as a player does: a press on the piece in its slot, pointer moves, a
/// release, all as injected pointer events through the event system, one frame (1/60 s)
/// each. The pointer is steered so that the piece's marker, not the pointer, lands on the
/// wanted cell.
class PieceDragger {
 public:
  /// Frames of a hover, as a quick hand drags.
  static constexpr int kMoveSteps = 8;

  explicit PieceDragger(ScriptRunner& runner) : runner_(runner) {}

  /// Presses on the piece of tray slot `slot` (0..2). False, with `error`, when the slot is
  /// empty or the press did not pick the piece up.
  bool PickUp(int slot, std::string& error);
  /// Moves the held pointer in `steps` frames (a few by default) so that the marker comes
  /// over cell (row, column). False, with `error`, when there is no such cell.
  bool HoverOver(int row, int column, std::string& error, int steps = kMoveSteps);
  /// Moves the held pointer to a world point (canvas units, y up) for the marker.
  void HoverMarkerAt(engine::Vector2 world, int steps = kMoveSteps);
  /// Lets go where the pointer is. After a drop onto the board it waits (frame by frame, a
  /// few seconds at most) until the placement has finished, so the tray shows its refill.
  DropResult Release(std::string& error);
  /// Lets go where the pointer is and returns at once, for drops that start no placement
  /// (a throw into the trash).
  void LetGo();

  /// PickUp, HoverOver and Release in one: drags the piece of `slot` onto (row, column).
  static DropResult Place(ScriptRunner& runner, int slot, int row, int column, std::string& error);

  /// A world point (canvas units, origin at the canvas centre, y up) in the script's
  /// coordinates (origin top left, y down).
  [[nodiscard]] static engine::Vector2 WorldToCanvasPoint(const ScriptRunner& runner, engine::Vector2 world);

 private:
  ScriptRunner& runner_;
  engine::Ref<engine::GameObject> piece_;
  engine::Vector2 pointer_;       // script coordinates
  engine::Vector2 markerOffset_;  // marker minus pointer, world units
};

}  // namespace app
