#include "game/board/game_play.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/physics/physics_2d.h"
#include "engine/tween/tweens.h"
#include "game/board/cell_address.h"
#include "game/board/game_rules.h"
#include "game/board/hex.h"
#include "game/board/hex_data.h"
#include "game/board/hex_manager.h"
#include "game/board/hex_tray_manager.h"
#include "game/board/particle_manager.h"
#include "game/board/recover.h"
#include "game/state/game_data_manager.h"
#include "game/state/trush_manager.h"
#include "rules/moves.h"
#include "ui/sound.h"
#include "ui/theme_manager.h"

namespace game {
namespace {
bool NameContains(const engine::GameObject* object, std::string_view part) {
  return object && object->name.find(part) != std::string::npos;
}

// The board cell a cell object stands for, or −1.
int AnchorOf(const engine::GameObject* cellObject) {
  if (!cellObject) return -1;
  const CellAddress address = ReadCellAddress(cellObject->name);
  return address.valid() ? rules::geometry::IndexOf(address.row, address.column) : -1;
}
}  // namespace

HexData* FindHexData(std::int32_t row, std::int32_t column) {
  HexManager* board = HexManager::instance;
  return board ? board->Find(row, column) : nullptr;
}

GamePlay::GamePlay() {
  // PlaceObject starts the delayed save by this string, so the name here and the one given to
  // Invoke must stay equal.
  RegisterInvokable("SaveBoardData", [this] { SaveBoardData(); });
}

void GamePlay::Awake() { instance = this; }

void GamePlay::OnDestroy() {
  // If another GamePlay has taken over the instance in the meantime, its registration must survive
  // the end of this one.
  if (instance == this) instance = nullptr;
}

engine::Color GamePlay::EmptyTint() const { return ThemeColors[ThemeIndex()]; }

Hex* GamePlay::SelectedHex() const {
  engine::GameObject* piece = SelectedObject.get();
  return piece ? piece->GetComponent<Hex>() : nullptr;
}

// Both the drag and the drop probe start from this point rather than from the pointer, so the cell
// under the piece's marker decides. A piece without a marker is probed at its own position.
engine::Vector2 GamePlay::MarkerPosition() const {
  Hex* piece = SelectedHex();
  if (!piece) return {};
  engine::GameObject* marker = piece->ObjectDetails.ColliderObject.get();
  return (marker ? marker->transform().position() : piece->transform().position()).xy();
}

void GamePlay::FollowPointer(engine::Vector2 pointerWorld) {
  engine::GameObject* piece = SelectedObject.get();
  if (!piece) return;
  const float z = piece->transform().position().z;
  piece->transform().SetPosition({pointerWorld.x, pointerWorld.y, z});
}

void GamePlay::OnPointerDown(engine::PointerEventData& eventData) {
  Press(eventData.pointerCurrentRaycast.gameObject, eventData.worldPosition);
}

void GamePlay::OnDrag(engine::PointerEventData& eventData) { Drag(eventData.worldPosition); }

void GamePlay::OnPointerUp(engine::PointerEventData& eventData) { Release(); }

void GamePlay::Press(engine::GameObject* objectUnderPointer, engine::Vector2 pointerWorld) {
  // Once the game has ended (the presentation runs), the tray is only to look at.
  if (!gameInPlay_) return;
  // The piece is the slot's first child, so a press on an empty slot selects nothing. The name
  // test also rejects null, which keeps the childCount call from being reached without an object.
  if (!NameContains(objectUnderPointer, "objcontainer") || objectUnderPointer->childCount() < 1) return;
  hexSelected = true;
  SelectedObject = objectUnderPointer->GetChild(0);
  engine::GameObject* piece = SelectedObject.get();
  // A piece picked up while it still slides into its slot would be pulled back by the slide.
  engine::Tweens::Kill(piece);
  // The set goes to full scale and the piece to 0.9 while it is held; ReturnSelectedToSlot is the
  // counterpart, with 0.6 and ResetScaling.
  if (Hex* hex = piece->GetComponent<Hex>(); hex && hex->MainSet) {
    hex->MainSet->transform().SetLocalScale({1.f, 1.f, 1.f});
  }
  piece->transform().SetLocalScale({0.9f, 0.9f, 0.9f});
  FollowPointer(pointerWorld);
}

void GamePlay::Drag(engine::Vector2 pointerWorld) {
  if (!hexSelected || !SelectedObject) return;
  FollowPointer(pointerWorld);
  const engine::RaycastHit2D hit =
      engine::Physics2D::Raycast(MarkerPosition(), {0.f, 0.f}, static_cast<float>(layerMask));
  if (hit && NameContains(hit.gameObject, "Hex_")) {
    if (LastCheckedHex.get() != hit.gameObject) {
      LastCheckedHex = hit.gameObject;
      CheckForHintHexs(hit.gameObject);
    }
    return;
  }
  ResetHexColor();
}

void GamePlay::Release() {
  ResetHexColor();
  if (!hexSelected || !SelectedObject) return;
  const engine::RaycastHit2D hit = engine::Physics2D::Raycast(MarkerPosition(), {0.f, -1.f}, 1.f);
  TrushManager* trash = TrushManager::instance;
  const int slot = SelectedObject->parent() ? SelectedObject->parent()->GetSiblingIndex() : -1;
  if (hit && hit.gameObject->name == "TrashBtn" && trash && trash->trashNum <= 9) {
    OnStepTaken.Invoke({rules::ReplayStep::Kind::Trash, slot, -1, -1});
    ThrowSelectedIntoTrash();
    ReturnSelectedToSlot();
    hexSelected = false;
    SelectedObject = nullptr;
    return;
  }
  if (hit && NameContains(hit.gameObject, "Hex_") && CheckForEmptyHexs(hit.gameObject)) {
    OnStepTaken.Invoke({rules::ReplayStep::Kind::Place, slot, AnchorOf(hit.gameObject), -1});
    ForgetFinishedPlacements();
    placements_.push_back(StartCoroutine("PlaceObject", PlaceObject(hit.gameObject)));
    return;
  }
  ReturnSelectedToSlot();
}

void GamePlay::DropHeldPiece() {
  ResetHexColor();
  if (hexSelected && SelectedObject) ReturnSelectedToSlot();
  hexSelected = false;
  SelectedObject = nullptr;
}

void GamePlay::ForgetFinishedPlacements() {
  std::erase_if(placements_, [this](engine::RoutineId id) { return !IsRunning(id); });
}

bool GamePlay::PlacementInFlight() {
  // Pruning first makes the answer depend on routines that still run, not on ids left over from
  // earlier placements.
  ForgetFinishedPlacements();
  return !placements_.empty();
}

void GamePlay::ReturnSelectedToSlot() {
  engine::GameObject* piece = SelectedObject.get();
  if (!piece) return;
  piece->transform().SetLocalScale({0.6f, 0.6f, 1.f});
  if (Hex* hex = piece->GetComponent<Hex>()) hex->ResetScaling();
  piece->transform().SetAnchoredPosition({0.f, -60.f});
}

void GamePlay::ThrowSelectedIntoTrash() {
  engine::GameObject* piece = SelectedObject.get();
  if (Recover* pools = Recover::Instance) pools->SetSceneObjectInPool(piece);
  // The tray is told of a throw just as it is of a placement, but this method itself counts no
  // move and adds no points.
  if (HexTrayManager* tray = HexTrayManager::instance) tray->OnPlacingHex();
  // The clearing effect of the piece's first cell image, played at the trash gauge.
  if (ParticleManager* effects = ParticleManager::Instance; effects && piece && piece->GetChild(0)) {
    std::vector<engine::Image*> images;
    piece->GetChild(0)->GetComponentsInChildren(images, true);
    if (!images.empty()) {
      effects->isTrash = 1;
      effects->NewAnime(images.front()->gameObject());
    }
  }
  if (TrushManager* trash = TrushManager::instance) trash->DrapTrash();
  if (Sound* sound = Sound::instance) sound->PlayPlaceHexSound();
}

void GamePlay::CheckForHintHexs(engine::GameObject* HexToCheck) {
  // The old hint goes before any test, so a cell where the piece does not fit shows none instead
  // of keeping the previous one.
  ResetHexColor();
  Hex* piece = SelectedHex();
  if (!HexToCheck || !piece) return;
  const int anchor = AnchorOf(HexToCheck);
  if (!rules::Fits(BoardPosition(), ShapeOf(*piece), anchor)) return;
  const rules::Address at = rules::geometry::AddressOf(anchor);
  for (const HexShapeDetails& offset : piece->ObjectDetails.objectBlocksids) {
    // Offsets are added to the anchor's address: with the anchor at row 3, column 5, an offset of
    // row 1, column -1 tints the cell at row 4, column 4.
    if (const HexData* target = FindHexData(at.row + offset.rowID, at.column + offset.columnId)) {
      hintColorHexs.push_back(target->hexImg);
    }
  }
  const engine::Color tint = piece->ObjectDetails.hexColor;
  for (const auto& image : hintColorHexs) {
    if (image) image->color = {tint.r, tint.g, tint.b, 0.5f};
  }
}

void GamePlay::ResetHexColor() {
  if (hintColorHexs.empty()) return;
  // A hint is made only where the piece fits on free cells, so one common tint restores them all
  // and no earlier colours need to be remembered.
  const engine::Color empty = EmptyTint();
  for (const auto& image : hintColorHexs) {
    if (image) image->color = empty;
  }
  hintColorHexs.clear();
}

bool GamePlay::CheckForEmptyHexs(engine::GameObject* HexToCheck) {
  Hex* piece = SelectedHex();
  if (!HexToCheck || !piece) return false;
  // This is the same rules test the hint uses, so for a given cell and piece the hint and the drop
  // agree.
  return rules::Fits(BoardPosition(), ShapeOf(*piece), AnchorOf(HexToCheck));
}

engine::Routine GamePlay::PlaceObject(engine::Ref<engine::GameObject> HexToCheck) {
  engine::GameObject* cellObject = HexToCheck.get();
  Hex* piece = SelectedHex();
  const int anchor = AnchorOf(cellObject);
  HexManager* board = HexManager::instance;
  if (board && piece && anchor >= 0 && !board->position.Filled(anchor)) {
    const engine::Color tint = piece->ObjectDetails.hexSpriteColor;
    const engine::SpritePtr sprite = piece->ObjectDetails.hexSprite;
    piece->transform().SetPosition(cellObject->transform().position());
    // The rules say what the placement does; the board's position takes it in the order the
    // player sees it: the piece's cells now, each cleared cell as the line check reaches it
    // and the points as their count starts, so a save or a drop meanwhile finds what shows.
    rules::Position after = board->position;
    const rules::PlacementOutcome outcome = rules::Place(after, ShapeOf(*piece), anchor, LookOf(sprite));
    for (const int cell : outcome.filledCells) {
      const rules::Address at = rules::geometry::AddressOf(cell);
      HexData* target = FindHexData(at.row, at.column);
      if (!target || !target->hexImg) continue;
      target->hexImg->color = tint;
      target->hexImg->sprite = sprite;
      target->isFilled.Fill(after.looks[static_cast<std::size_t>(cell)]);
      if (GameDataManager* document = GameDataManager::instance) {
        document->createHexElement(at.row, at.column, tint, sprite);
      }
    }
    if (Sound* sound = Sound::instance) sound->PlayPlaceHexSound();
    StartCoroutine("UpdateScore", UpdateScore(outcome.placementPoints));
    linesToClear_ = outcome.clearedLines;
    linePoints_ = outcome.linePoints;
    bombsToDefuse_ = outcome.defusedBombs;
  }
  Invoke("SaveBoardData", 0.2f);
  hexSelected = false;
  if (Recover* pools = Recover::Instance) pools->SetSceneObjectInPool(SelectedObject.get());
  SelectedObject = nullptr;

  co_await CheckForRowColumn();

  if (HexTrayManager* tray = HexTrayManager::instance) tray->OnPlacingHex();
  CheckForRestObjectPlacing();
  TotalMoves += 1;
  // A move that left no room has ended the game: its bombs no longer count down, so the board
  // stays as the game ended and the game ends once.
  if (GamePlayMode == GameMode::bomb && gameInPlay_) BombCounter();
  // The move has settled. Its move save ran while lines were still clearing (a long clearing
  // outlasts its 0.2 s): the snapshot an undo of the next move returns to is this board.
  if (!IsInvoking("SaveBoardData")) TakeSettledSnapshot();
}

void GamePlay::TakeSettledSnapshot() {
  GameDataManager* document = GameDataManager::instance;
  if (!document || !document->GameDoc.document_element() || document->currentMoveData.empty()) return;
  document->SetFixedValue("totalScore", "score", std::to_string(BestScore));
  document->SetFixedValue("currentScore", "score", std::to_string(Score));
  document->currentMoveData = document->DocumentText();
}

void GamePlay::SaveBoardData() {
  GameDataManager* document = GameDataManager::instance;
  if (!document || !document->GameDoc.document_element()) return;
  // Both scores are written into the document before its text is taken below, so the snapshot
  // carries them.
  document->SetFixedValue("totalScore", "score", std::to_string(BestScore));
  document->SetFixedValue("currentScore", "score", std::to_string(Score));
  // The snapshots shift by one: after the second save, lastMoveData holds the first save's text
  // and currentMoveData the second's. Swapping these two lines would make both equal and lose the
  // earlier state.
  document->lastMoveData = document->currentMoveData;
  document->currentMoveData = document->DocumentText();
  if (GamePlayMode != GameMode::bomb && btnUndo) btnUndo->SetActive(true);
}

void GamePlay::OnUndoButtonPressed() {
  // The undo takes back the last drop whenever it is pressed: a drop still playing out stops
  // where it is (no cell of its lines clears after the board is restored, no refill follows)
  // and its move save, if still to come, is the snapshot being undone.
  GameDataManager* document = GameDataManager::instance;
  if (IsInvoking("SaveBoardData")) {
    CancelInvoke("SaveBoardData");
    if (document) document->lastMoveData = document->currentMoveData;
  }
  if (document && !document->UndoSnapshotIsSound()) {
    // Restoring it would wipe the board, the tray and the score: the game stays as it is.
    engine::LogWarning("game", "the stored undo snapshot is damaged: the undo is dropped and the game kept");
    document->lastMoveData.clear();
    if (btnUndo) btnUndo->SetActive(false);
    if (Sound* sound = Sound::instance) sound->PlayButtonSound();
    return;
  }
  for (const engine::RoutineId id : placements_) StopCoroutine(id);
  placements_.clear();
  StopCoroutine("UpdateScore");
  if (HexManager* board = HexManager::instance) board->ProcessUndo();
  OnStepTaken.Invoke({rules::ReplayStep::Kind::Undo, -1, -1, -1});
  if (Sound* sound = Sound::instance) sound->PlayButtonSound();
}

}  // namespace game
