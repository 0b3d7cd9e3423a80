#pragma once

#include <cstdint>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace game {

class GamePlay;
struct ScreenControls;

/// Playing with the keyboard or a gamepad: digits (or the shoulder buttons) pick up a tray
/// piece and show it on the board at a cursor cell, arrows (d-pad, stick) move the cursor,
/// Return/space (A) drop it there, Delete/BackSpace (X) throw it into the trash, Escape (B)
/// puts it back, u/Ctrl+Z (Y) undo, Start opens the settings. Every move goes the way of a
/// pointer drop: the controller's pick-up, hint and release.
class KeyboardPlay : public engine::Component {
 public:
  static inline KeyboardPlay* instance = nullptr;
  /// The cell the cursor starts on in each game.
  static constexpr std::int32_t kStartRow = 4;
  static constexpr std::int32_t kStartColumn = 4;

  /// Played when the held piece does not fit where the cursor is.
  engine::AudioClipPtr cannotPlaceClip;

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  /// Whether a piece is held by key now.
  [[nodiscard]] bool HoldsPiece() const;
  [[nodiscard]] std::int32_t cursorRow() const { return row_; }
  [[nodiscard]] std::int32_t cursorColumn() const { return column_; }

  /// Whether this frame's back key (Escape, B) was taken to put a held piece back, so the
  /// back key's other meaning (the quit question) must not follow.
  [[nodiscard]] static bool ClaimsBackKey();
  /// Whether a key did something in play this frame (the focus ring then leaves it alone).
  [[nodiscard]] bool ActedThisFrame() const;

 private:
  void Act(GamePlay& controller, const ScreenControls& front);
  void PickUp(GamePlay& controller, int slot);
  void PutBack(GamePlay& controller);
  void MoveCursor(GamePlay& controller, int rows, int columns);
  // The cell of a row nearest the cursor's column; false when the row has none.
  bool NearestInRow(std::int32_t row, std::int32_t& column) const;
  [[nodiscard]] static float CellX(std::int32_t row, std::int32_t column);
  // Moves the cursor, if it must, to the nearest cell where the held piece lies wholly on
  // the board.
  void KeepOnBoard();
  void ShowAtCursor(GamePlay& controller);
  void Drop(GamePlay& controller);
  void Trash(GamePlay& controller);
  void CannotPlace();
  void CycleHeld(GamePlay& controller, int step);
  // The pointer took over: a press elsewhere puts the key's piece back.
  void YieldToPointer(GamePlay& controller);
  [[nodiscard]] int HeldSlot(const GamePlay& controller) const;

  engine::Ref<engine::GameObject> held_;
  std::int32_t row_ = kStartRow;
  std::int32_t column_ = kStartColumn;
  // Where up and down aim: the x of the cell last reached sideways.
  float columnX_ = 0.f;
  bool cursorPlaced_ = false;
  int backClaimFrame_ = -1;
  int actedFrame_ = -1;
};

/// The back key (Escape, gamepad B) went down this frame and means "back".
[[nodiscard]] bool BackKeyDown();

}  // namespace game
