#include "ui/keyboard_play.h"

#include <cmath>
#include <limits>

#include "engine/core/input.h"
#include "engine/core/time.h"
#include "engine/tween/tweens.h"
#include "game/board/game_play.h"
#include "game/board/hex.h"
#include "game/board/hex_data.h"
#include "game/board/hex_manager.h"
#include "game/board/hex_tray_manager.h"
#include "ui/help_overlay.h"
#include "ui/pause_overlay.h"
#include "ui/play_keys.h"
#include "ui/quitconfirm_restart.h"
#include "ui/rules_reading.h"
#include "ui/screen_controls.h"
#include "ui/settings.h"
#include "ui/sound.h"
#include "ui/statistics_screen.h"

namespace game {
namespace {
constexpr float kShakeSeconds = 0.25f;
constexpr float kShakeWidth = 16.f;

engine::GameObject* PieceOfSlot(const GamePlay& controller, int slot) {
  engine::GameObject* tray = controller.nextHexs.get();
  engine::GameObject* slotObject = tray ? tray->GetChild(slot) : nullptr;
  engine::GameObject* piece = slotObject ? slotObject->GetChild(0) : nullptr;
  return piece && piece->activeInHierarchy() ? piece : nullptr;
}

engine::Vector2 MarkerOffset(engine::GameObject& piece) {
  const Hex* hex = piece.GetComponent<Hex>();
  const engine::GameObject* marker = hex ? hex->ObjectDetails.ColliderObject.get() : nullptr;
  return marker ? marker->transform().position().xy() - piece.transform().position().xy() : engine::Vector2{};
}

// Back in the tray as a rejected drop leaves a piece (scale, slot place), no longer held.
void RestInSlot(engine::GameObject& piece) {
  piece.transform().SetLocalScale({0.6f, 0.6f, 1.f});
  if (Hex* hex = piece.GetComponent<Hex>()) hex->ResetScaling();
  piece.transform().SetAnchoredPosition({0.f, -60.f});
}

bool PointerPressedThisFrame() {
  for (const engine::PointerEvent& e : engine::Input::pointerEvents()) {
    if (e.phase == engine::PointerEvent::Phase::Down) return true;
  }
  return false;
}
}  // namespace

void KeyboardPlay::Awake() { instance = this; }

void KeyboardPlay::OnDestroy() {
  if (instance == this) instance = nullptr;
}

bool KeyboardPlay::HoldsPiece() const {
  const GamePlay* controller = GamePlay::instance;
  return held_ && controller && controller->hexSelected && controller->SelectedObject == held_.get();
}

bool KeyboardPlay::ClaimsBackKey() {
  const KeyboardPlay* self = instance;
  return self && (self->HoldsPiece() || self->backClaimFrame_ == engine::Time::frameCount);
}

bool BackKeyDown() {
  return play_keys::Down(play_keys::kBack) && !KeyboardPlay::ClaimsBackKey() && !StatisticsScreen::ClaimsBackKey() &&
         !HelpOverlay::ClaimsBackKey() && !PauseOverlay::ClaimsKeys();
}

void KeyboardPlay::Update() {
  GamePlay* controller = GamePlay::instance;
  if (!controller) return;
  if (!controller->IsGameInPlay()) {
    held_ = nullptr;
    cursorPlaced_ = false;
    return;
  }
  if (held_ && PointerPressedThisFrame()) YieldToPointer(*controller);
  if (held_ && !HoldsPiece()) held_ = nullptr;  // placed, thrown, or taken by the pointer
  using namespace play_keys;
  const bool anyKey = Down(kSlot1) || Down(kSlot2) || Down(kSlot3) || Down(kLeft) || Down(kRight) || Down(kUp) ||
                      Down(kDown) || Down(kConfirm) || Down(kTrash) || Down(kUndo) || Down(kBack) || Down(kNextPiece) ||
                      Down(kPreviousPiece) || Down(kSettings) || Down(kPause) || Down(kNewGame);
  if (!anyKey || PauseOverlay::ClaimsKeys()) return;
  const ScreenControls front = FrontScreenControls();
  // Only on the game screen itself: a dialog, the open settings menu or the tour in front
  // take the keys (the focus ring), and the input gate holds keys as it holds the pointer.
  if (!front.Shows(controller->gameObject()) || controller->isGamePaused || !PointerInputOpen()) return;
  Act(*controller, front);
}

bool KeyboardPlay::ActedThisFrame() const { return actedFrame_ == engine::Time::frameCount; }

void KeyboardPlay::Act(GamePlay& controller, const ScreenControls& front) {
  using namespace play_keys;
  actedFrame_ = engine::Time::frameCount;
  const Names slots[3] = {kSlot1, kSlot2, kSlot3};
  for (int k = 0; k < 3; ++k) {
    if (!Down(slots[k])) continue;
    if (HoldsPiece() && HeldSlot(controller) == k) {
      PutBack(controller);
    } else {
      PickUp(controller, k);
    }
    return;
  }
  if (Down(kNextPiece)) return CycleHeld(controller, 1);
  if (Down(kPreviousPiece)) return CycleHeld(controller, -1);
  if (Down(kSettings)) {
    if (HoldsPiece()) PutBack(controller);
    PressControl(front.Named("MenuBtn"));
    return;
  }
  if (Down(kPause) || Down(kNewGame)) {
    if (HoldsPiece()) PutBack(controller);
    if (Down(kPause)) {
      if (PauseOverlay* pause = PauseOverlay::instance) pause->Pause();
    } else if (QuitconfirmRestart* ask = QuitconfirmRestart::instance; ask && controller.TotalMoves > 0) {
      ask->UIShow();  // a game with moves is not given up unasked
    } else {
      Settings::RestartGame();
    }
    return;
  }
  if (Down(kUndo)) {
    if (HoldsPiece()) PutBack(controller);
    if (controller.btnUndo && controller.btnUndo->activeInHierarchy()) PressControl(controller.btnUndo.get());
    return;
  }
  if (!HoldsPiece()) {
    actedFrame_ = -1;  // the arrows and Return are the focus ring's then
    return;
  }
  if (Down(kBack)) {
    PutBack(controller);
    backClaimFrame_ = engine::Time::frameCount;
  } else if (Down(kConfirm)) {
    Drop(controller);
  } else if (Down(kTrash)) {
    Trash(controller);
  } else if (Down(kLeft)) {
    MoveCursor(controller, 0, -1);
  } else if (Down(kRight)) {
    MoveCursor(controller, 0, 1);
  } else if (Down(kUp)) {
    MoveCursor(controller, -1, 0);
  } else if (Down(kDown)) {
    MoveCursor(controller, 1, 0);
  }
}

int KeyboardPlay::HeldSlot(const GamePlay& controller) const {
  for (int k = 0; k < 3; ++k) {
    if (held_ && PieceOfSlot(controller, k) == held_.get()) return k;
  }
  return -1;
}

void KeyboardPlay::PickUp(GamePlay& controller, int slot) {
  engine::GameObject* piece = PieceOfSlot(controller, slot);
  if (!piece) return;
  if (HoldsPiece()) PutBack(controller);
  engine::GameObject* slotObject = piece->parent();
  // The pointer's own pick-up, as a press on the slot would do it.
  controller.Press(slotObject, slotObject->transform().TransformPoint({0.f, -60.f}));
  if (controller.SelectedObject != piece) return;
  held_ = piece;
  if (!cursorPlaced_) {
    row_ = kStartRow;
    column_ = kStartColumn;
    columnX_ = CellX(row_, column_);
    cursorPlaced_ = true;
  }
  KeepOnBoard();
  ShowAtCursor(controller);
}

void KeyboardPlay::PutBack(GamePlay& controller) {
  engine::GameObject* piece = held_.get();
  controller.ResetHexColor();
  if (piece) {
    engine::Tweens::Kill(piece);
    RestInSlot(*piece);
  }
  controller.hexSelected = false;
  controller.SelectedObject = nullptr;
  held_ = nullptr;
}

void KeyboardPlay::YieldToPointer(GamePlay& controller) {
  engine::GameObject* piece = held_.get();
  if (!piece) return;
  if (controller.SelectedObject == piece) {
    // The press missed the tray (the piece did not come to the pointer): back to the slot.
    const engine::GameObject* cell = BoardCellObject(row_, column_);
    const engine::Vector2 atCursor =
        cell ? cell->transform().position().xy() - MarkerOffset(*piece) : engine::Vector2{};
    const engine::Vector2 now = piece->transform().position().xy();
    if (std::abs(now.x - atCursor.x) < 0.5f && std::abs(now.y - atCursor.y) < 0.5f) PutBack(controller);
    held_ = nullptr;
    return;
  }
  // The pointer picked up another piece: the key's piece goes home.
  engine::Tweens::Kill(piece);
  RestInSlot(*piece);
  held_ = nullptr;
}

void KeyboardPlay::ShowAtCursor(GamePlay& controller) {
  engine::GameObject* piece = held_.get();
  engine::GameObject* cell = BoardCellObject(row_, column_);
  if (!piece || !cell) return;
  engine::Tweens::Kill(piece);
  const engine::Vector2 at = cell->transform().position().xy() - MarkerOffset(*piece);
  // The drag's own path: the piece follows, the probe finds the cell under the marker.
  controller.Drag(at);
  // A drag back onto the cell probed last keeps its hint off; the cursor always shows one.
  controller.LastCheckedHex = cell;
  controller.CheckForHintHexs(cell);
}

void KeyboardPlay::MoveCursor(GamePlay& controller, int rows, int columns) {
  std::int32_t row = row_, column = column_ + columns;
  if (rows != 0 && !NearestInRow(row_ + rows, column)) return CannotPlace();
  row += rows;
  // Past the board's edge, or a step that would hang part of the piece off it: the piece
  // stays and shakes, as a drop that cannot be made does.
  if (!BoardCellObject(row, column) || (!SelectedPieceOnBoard(row, column) && SelectedPieceOnBoard(row_, column_))) {
    return CannotPlace();
  }
  row_ = row;
  column_ = column;
  if (rows == 0) columnX_ = CellX(row_, column_);
  ShowAtCursor(controller);
}

bool KeyboardPlay::NearestInRow(std::int32_t row, std::int32_t& column) const {
  const HexManager* board = HexManager::instance;
  if (!board) return false;
  // Up and down keep to the column the cursor last took sideways, as the eye sees it: the
  // row between lies half a cell off, so the cursor zigzags (up-left, then up-right) and
  // Up then Down comes back to the very cell.
  std::int32_t best = -1;
  float bestDistance = std::numeric_limits<float>::max();
  for (const HexData& cell : board->HexList) {
    if (cell.rowId != row || !cell.hexImg) continue;
    const float distance = std::abs(cell.hexImg->gameObject()->transform().position().x - columnX_);
    // Ties (a cell half way between two) go to the lower column, the same each time.
    if (distance < bestDistance - 0.5f) best = cell.columnId, bestDistance = distance;
  }
  if (best < 0) return false;
  column = best;
  return true;
}

float KeyboardPlay::CellX(std::int32_t row, std::int32_t column) {
  const engine::GameObject* cell = BoardCellObject(row, column);
  return cell ? cell->transform().position().x : 0.f;
}

void KeyboardPlay::KeepOnBoard() {
  if (SelectedPieceOnBoard(row_, column_)) return;
  // The cursor the last piece left at an edge: the nearest cell that holds all of this one.
  const engine::GameObject* from = BoardCellObject(row_, column_);
  const HexManager* board = HexManager::instance;
  if (!from || !board) return;
  const engine::Vector2 at = from->transform().position().xy();
  float bestDistance = std::numeric_limits<float>::max();
  for (const HexData& cell : board->HexList) {
    if (!cell.hexImg || !SelectedPieceOnBoard(cell.rowId, cell.columnId)) continue;
    const engine::Vector2 d = cell.hexImg->gameObject()->transform().position().xy() - at;
    const float distance = d.x * d.x + d.y * d.y;
    if (distance < bestDistance - 0.5f) row_ = cell.rowId, column_ = cell.columnId, bestDistance = distance;
  }
  columnX_ = CellX(row_, column_);
}

void KeyboardPlay::Drop(GamePlay& controller) {
  if (!SelectedPieceFits(row_, column_)) return CannotPlace();
  ShowAtCursor(controller);
  // The pointer's release: the same probe, rules, sounds, save and undo as a drop.
  controller.Release();
  held_ = nullptr;
}

void KeyboardPlay::Trash(GamePlay& controller) {
  engine::GameObject* piece = held_.get();
  const engine::GameObject* trash = controller.GameUI ? controller.GameUI->Find("TrashBtn") : nullptr;
  if (!trash) trash = controller.gameObject()->Find("GamePlay-Content/TrashBtn");
  if (!piece || !trash) return;
  engine::Tweens::Kill(piece);
  const engine::Vector2 over = trash->transform().position().xy() - MarkerOffset(*piece);
  piece->transform().SetPosition({over.x, over.y, piece->transform().position().z});
  controller.Release();
  if (controller.hexSelected && controller.SelectedObject == piece) {
    // The trash is used up: the release sent the piece home; it stays in hand at the cursor.
    ShowAtCursor(controller);
    CannotPlace();
    return;
  }
  held_ = nullptr;
}

void KeyboardPlay::CannotPlace() {
  if (Sound* sound = Sound::instance; sound && cannotPlaceClip) sound->PlayOneShotClip(cannotPlaceClip);
  engine::GameObject* piece = held_.get();
  if (!piece) return;
  const engine::Vector3 rest = piece->transform().position();
  engine::Tweens::Kill(piece);
  engine::Ref<engine::GameObject> target = piece;
  engine::Tweens::Value(piece, 0.f, 1.f, kShakeSeconds)
      .SetEase(engine::Ease::Linear)
      .OnUpdate([target, rest](float t) {
        engine::GameObject* p = target.get();
        if (!p) return;
        const float dx = std::sin(t * 6.2831853f * 3.f) * (1.f - t) * kShakeWidth;
        p->transform().SetPosition({rest.x + dx, rest.y, rest.z});
      })
      .OnComplete([target, rest] {
        if (engine::GameObject* p = target.get()) p->transform().SetPosition(rest);
      });
}

void KeyboardPlay::CycleHeld(GamePlay& controller, int step) {
  const int from = HoldsPiece() ? HeldSlot(controller) : (step > 0 ? -1 : 3);
  for (int i = 1; i <= 3; ++i) {
    const int slot = ((from + step * i) % 3 + 3) % 3;
    if (slot == from) return;
    if (PieceOfSlot(controller, slot)) return PickUp(controller, slot);
  }
}

}  // namespace game
