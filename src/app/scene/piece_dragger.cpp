#include "app/scene/piece_dragger.h"

#include "app/scene/board_layout.h"
#include "game/board/game_play.h"
#include "game/board/hex.h"
#include "game/board/hex_manager.h"

namespace app {
namespace {
// A placement ends after its line check: at most 18 lines of 9 cells, 0.025 s a cell.
constexpr int kMaxSettleFrames = 6 * 60;
}  // namespace

engine::Vector2 PieceDragger::WorldToCanvasPoint(const ScriptRunner& runner, engine::Vector2 world) {
  engine::Vector2 size{1080.f, 1920.f};
  if (const engine::GameObject* canvas = runner.FindObject("Canvas"); canvas && canvas->transform().isRect()) {
    size = canvas->transform().size();
  }
  return {world.x + size.x / 2.f, size.y / 2.f - world.y};
}

bool PieceDragger::PickUp(int slot, std::string& error) {
  game::GamePlay* controller = game::GamePlay::instance;
  if (!controller || !controller->nextHexs) {
    error = "there is no game on screen";
    return false;
  }
  if (slot < 0 || slot > 2) {
    error = "slot " + std::to_string(slot) + " is not 0, 1 or 2";
    return false;
  }
  engine::GameObject* slotObject = controller->nextHexs->GetChild(slot);
  engine::GameObject* piece = slotObject ? slotObject->GetChild(0) : nullptr;
  if (!piece || !piece->activeInHierarchy()) {
    error = "slot " + std::to_string(slot) + " holds no piece";
    return false;
  }
  // Where the piece rests in its slot: a piece still sliding in may be drawn over the next
  // slot, but its own slot takes the press here.
  const engine::Vector2 rest = slotObject->transform().TransformPoint({0.f, -60.f});
  pointer_ = WorldToCanvasPoint(runner_, rest);
  runner_.Press(pointer_);
  if (controller->SelectedObject.get() != piece || !controller->hexSelected) {
    error = "the press on slot " + std::to_string(slot) + " did not pick its piece up";
    return false;
  }
  piece_ = piece;
  // Picked up, the piece sits under the pointer at its dragging scale; the marker's offset
  // from it tells where the pointer must go for the marker to land on a cell.
  game::Hex* hex = piece->GetComponent<game::Hex>();
  engine::GameObject* marker = hex ? hex->ObjectDetails.ColliderObject.get() : nullptr;
  markerOffset_ = marker ? marker->transform().position().xy() - piece->transform().position().xy() : engine::Vector2{};
  return true;
}

void PieceDragger::HoverMarkerAt(engine::Vector2 world, int steps) {
  const engine::Vector2 target = WorldToCanvasPoint(runner_, world - markerOffset_);
  const engine::Vector2 from = pointer_;
  for (int i = 1; i <= steps; ++i)
    runner_.Move(from + (target - from) * (static_cast<float>(i) / static_cast<float>(steps)));
  pointer_ = target;
}

bool PieceDragger::HoverOver(int row, int column, std::string& error, int steps) {
  game::HexManager* board = game::HexManager::instance;
  engine::GameObject* cell = board ? board->gameObject()->Find(BoardLayout::CellName(row, column)) : nullptr;
  if (!cell) {
    error = "there is no cell (" + std::to_string(row) + ", " + std::to_string(column) + ")";
    return false;
  }
  HoverMarkerAt(cell->transform().position().xy(), steps);
  return true;
}

DropResult PieceDragger::Release(std::string& error) {
  game::GamePlay* controller = game::GamePlay::instance;
  const int movesBefore = controller ? controller->TotalMoves : 0;
  runner_.Release(pointer_);
  if (!controller || controller->hexSelected) return DropResult::Returned;
  for (int i = 0; i < kMaxSettleFrames && controller->TotalMoves == movesBefore; ++i) runner_.Frame();
  if (controller->TotalMoves == movesBefore) {
    error = "the placement did not finish";
    return DropResult::Failed;
  }
  return DropResult::Placed;
}

void PieceDragger::LetGo() { runner_.Release(pointer_); }

DropResult PieceDragger::Place(ScriptRunner& runner, int slot, int row, int column, std::string& error) {
  PieceDragger drag(runner);
  if (!drag.PickUp(slot, error)) return DropResult::Failed;
  if (!drag.HoverOver(row, column, error)) {
    // Let go of the piece so the script does not leave it hanging under the pointer.
    std::string ignored;
    drag.Release(ignored);
    return DropResult::Failed;
  }
  return drag.Release(error);
}

}  // namespace app
