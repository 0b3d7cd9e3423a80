/*
 * Keeps three tray slots supplied with pieces drawn by weight from a pool of template indices, and
 * mirrors their names and colours into the live document. OnPlacingHex is the hub: it reads which
 * slots are occupied, asks the rules which refill applies, runs it, then writes the tray record.
 * New and restored pieces alike go through PutNewPiece, which takes them from the shared piece
 * pool or copies the template. Undo and game opening rebuild the slots from stored records instead
 * of drawing. The draw pool must be filled before a deal, since an empty one yields no piece.
 */
#include "game/board/hex_tray_manager.h"

#include <array>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/player_prefs.h"
#include "engine/tween/tweens.h"
#include "game/board/game_hex_colors.h"
#include "game/board/game_play.h"
#include "game/board/hex.h"
#include "game/board/hex_manager.h"
#include "game/board/recover.h"
#include "game/state/game_data_manager.h"
#include "game/state/game_document.h"
#include "game/state/trush_manager.h"
#include "rules/stored_game.h"
#include "rules/tray_rules.h"
#include "ui/theme_manager.h"

namespace game {
namespace {

// Erases until no marker is left, so "Piece(Clone)(Clone)" becomes "Piece" and a copy of a copy
// still matches its template.
std::string WithoutClone(std::string name) {
  const std::string clone = "(Clone)";
  for (std::size_t at = name.find(clone); at != std::string::npos; at = name.find(clone)) name.erase(at, clone.size());
  return name;
}

// Without a controller the tray falls back to one new piece per use.
UpcomingHexFillModeHex FillMode() {
  return GamePlay::instance ? GamePlay::instance->upcomingHexFillMode : UpcomingHexFillModeHex::AddNewOnAnyUse;
}
}  // namespace

void HexTrayManager::Awake() {
  if (!instance) instance = this;
  // ResetGame schedules the refill through Invoke with this same string, so the two names must
  // stay equal.
  RegisterInvokable("OnPlacingHex", [this] { OnPlacingHex(); });
}

void HexTrayManager::Start() {
  // The rest x is taken only while unknown. SlideTrayIn may run before Start and moves the tray to
  // 50, and reading x after that would record a position in mid-slide as the rest.
  if (hexContainer && !restKnown_) {
    trayRestX_ = hexContainer->transform().localPosition().x;
    restKnown_ = true;
  }
}

void HexTrayManager::OnDestroy() {
  if (instance == this) instance = nullptr;
}

engine::GameObject* HexTrayManager::Slot(int k) const { return hexContainer ? hexContainer->GetChild(k) : nullptr; }

// A slot's piece is its first child, so occupancy follows from parenting alone: moving a piece
// under another parent empties the slot at once.
engine::GameObject* HexTrayManager::PieceIn(int k) const {
  engine::GameObject* slot = Slot(k);
  return slot ? slot->GetChild(0) : nullptr;
}

engine::GameObject* HexTrayManager::TemplateNamed(std::string name) const {
  name = WithoutClone(std::move(name));
  for (const auto& entry : hexList) {
    if (entry && entry->name == name) return entry.get();
  }
  return nullptr;
}

void HexTrayManager::FillProbabilityPool() {
  std::vector<int> weights;
  for (const auto& entry : hexList) {
    const Hex* piece = entry ? entry->GetComponent<Hex>() : nullptr;
    // A null template or one without a Hex still gets an entry, with weight 0, so that position in
    // `weights` stays equal to position in `hexList`. Weights 2, 0, 1 give a pool holding 0, 0 and
    // 2 in shuffled order.
    weights.push_back(piece ? piece->blockProbability : 0);
  }
  // Callers empty the pool first: the pool the rules make is the whole pool.
  const std::vector<std::int32_t> pool = rules::MakeDrawPool(weights, GameRandom());
  ProbabilityPool.insert(ProbabilityPool.end(), pool.begin(), pool.end());
}

void HexTrayManager::ShuffleGenericList(std::vector<std::int32_t>& list) { rules::Shuffle(list, GameRandom()); }

engine::GameObject* HexTrayManager::DrawTemplate() const {
  if (ProbabilityPool.empty()) {
    engine::LogError("game", "the draw pool is empty: no piece can be drawn");
    return nullptr;
  }
  // Drawing leaves the pool as it is, so the weights hold for each later draw. The range check
  // below covers a pool that was built for a longer `hexList`.
  const auto index = static_cast<std::size_t>(rules::DrawTemplate(ProbabilityPool, GameRandom()));
  return index < hexList.size() ? hexList[index].get() : nullptr;
}

std::int32_t HexTrayManager::DrawColourIndex() const {
  const GameHexColors* colors = GameHexColors::instance;
  return colors ? rules::DrawColour(colors->DarkThemeHexColorData.size(), GameRandom()) : -1;
}

engine::GameObject* HexTrayManager::DealNewPiece(engine::GameObject* slot) {
  // The template first, then its colour: the order the rules' source is drawn in.
  engine::GameObject* original = DrawTemplate();
  // Leaving here, before the colour is drawn, means a failed deal takes no colour from the random
  // source.
  if (!original || !slot) return nullptr;
  return PutNewPiece(slot, original, DrawColourIndex());
}

engine::GameObject* HexTrayManager::PutNewPiece(engine::GameObject* slot, engine::GameObject* original,
                                                std::int32_t colour, bool restored) {
  if (!slot || !original) return nullptr;
  Recover* pools = Recover::Instance;
  // The template's name is the pool key, so a piece put away earlier under that name is reused
  // before a new copy is made.
  engine::GameObject* piece = Recover::Take(pools ? pools->HexsPool.get() : nullptr, original->name, original, slot);
  if (!piece) return nullptr;
  if (piece->parent() != slot) piece->SetParent(slot, false);
  engine::Transform& t = piece->transform();
  t.SetAnchoredPosition3D({0.f, 0.f, 0.f});
  // The rest x of 0 matches the target swapObject slides to, so dealt and moved pieces line up in
  // their slots.
  t.SetLocalPosition({0.f, -60.f, 0.f});
  t.SetLocalScale({0.6f, 0.6f, 1.f});
  // The tray record stores this name and TemplateNamed looks it up again, so it has to equal the
  // template's name exactly.
  piece->name = original->name;
  Hex* hex = piece->GetComponent<Hex>();
  // Set before activation, so a pooled piece already carries its new colour when it is shown.
  if (hex) hex->dealtColour = colour;
  piece->SetActive(true);
  // A restored record without a colour (-1) takes the other branch, like a fresh piece.
  if (hex && restored && colour >= 0) {
    hex->ShowColour(colour);
  } else if (hex) {
    // A copy made just now was shown as it was made, before it had its colour.
    hex->TakeDealtColour();
  }
  return piece;
}

void HexTrayManager::SlideTrayIn() {
  engine::GameObject* tray = hexContainer.get();
  if (!tray) return;
  if (!restKnown_) {
    trayRestX_ = tray->transform().localPosition().x;
    restKnown_ = true;
  }
  // Back to the rest x recorded once, so slides that overlap still end at rest.
  engine::Tweens::Kill(tray);
  engine::Vector3 p = tray->transform().localPosition();
  p.x = 50.f;
  tray->transform().SetLocalPosition(p);
  engine::Tweens::MoveLocalX(tray, trayRestX_, hexTransitionTime);
}

// Expects the used piece to have left its slot already, because occupancy is read from the slots'
// children.
void HexTrayManager::OnPlacingHex() {
  const std::array<bool, 3> occupied{PieceIn(0) != nullptr, PieceIn(1) != nullptr, PieceIn(2) != nullptr};
  switch (rules::RefillFor(occupied, FillMode())) {
    case rules::Refill::None: break;
    case rules::Refill::CloseUpAndDealLast: CloseUpAndDealLast(); break;
    case rules::Refill::DealAll: DealAll(); break;
  }
  // Runs even when nothing was refilled: the slot just emptied must be recorded as empty too.
  WriteTrayRecord();
}

void HexTrayManager::CloseUpAndDealLast() {
  // Moves take effect at once, so the slot just emptied is visited as empty: the pieces left
  // end in slots 0 and 1 in their old order and a new piece slides into slot 2.
  for (int k = 0; k < 3; ++k) {
    // With slot 0 used and pieces B and C in slots 1 and 2, the pass at 0 moves B to 0 and C to 1,
    // the pass at 1 finds C and skips, and the pass at 2 deals.
    if (PieceIn(k)) continue;
    if (k == 0) {
      if (engine::GameObject* second = PieceIn(1)) {
        swapObject(Slot(0), second);
        if (engine::GameObject* third = PieceIn(2)) swapObject(Slot(1), third);
      }
    } else if (k == 1) {
      if (engine::GameObject* third = PieceIn(2)) swapObject(Slot(1), third);
    } else if (engine::GameObject* piece = DealNewPiece(Slot(2))) {
      // A reused piece could still have a slide running, which would compete with the entry slide
      // started below.
      engine::Tweens::Kill(piece);
      const float restX = piece->transform().localPosition().x;
      engine::Vector3 p = piece->transform().localPosition();
      p.x = 50.f;
      piece->transform().SetLocalPosition(p);
      engine::Tweens::MoveLocalX(piece, restX, hexTransitionTime);
    }
  }
}

void HexTrayManager::DealAll() {
  GameDataManager* document = GameDataManager::instance;
  const bool resuming = document && document->PlayFromLastStatus;
  // A resumed tray shows the stored pieces in their slots and an emptied slot stays empty;
  // a name no template has is drawn anew, and so is a record without any piece.
  std::array<std::string, 3> names;
  for (int k = 0; k < 3 && resuming; ++k) {
    names[static_cast<std::size_t>(k)] =
        game_document::FixedElement(document->GameDoc, rules::document::TrayElement(k)).attribute("objectName").value();
  }
  // Stored names "A", "" and "X", with no template called X, give A in its stored colour, an empty
  // slot and a fresh draw. Three empty names give three fresh draws.
  const bool anyStored = !names[0].empty() || !names[1].empty() || !names[2].empty();
  for (int k = 0; k < 3; ++k) {
    const std::string& name = names[static_cast<std::size_t>(k)];
    engine::GameObject* original = anyStored && !name.empty() ? TemplateNamed(name) : nullptr;
    if (original) {
      const pugi::xml_node record = game_document::FixedElement(document->GameDoc, rules::document::TrayElement(k));
      PutNewPiece(Slot(k), original, rules::document::TraySlotColour(record), true);
    } else if (!anyStored || !name.empty()) {
      DealNewPiece(Slot(k));
    }
  }
  SlideTrayIn();
}

// An empty slot is written as an empty name with colour -1, which replaces whatever the record
// held for it before.
void HexTrayManager::WriteTrayRecord() {
  GameDataManager* document = GameDataManager::instance;
  if (!document) return;
  for (int k = 0; k < 3; ++k) {
    engine::GameObject* piece = PieceIn(k);
    const Hex* hex = piece ? piece->GetComponent<Hex>() : nullptr;
    rules::document::WriteTraySlot(game_document::FixedElement(document->GameDoc, rules::document::TrayElement(k)),
                                   piece ? piece->name : std::string(), hex ? hex->ColourIndex() : -1);
  }
}

void HexTrayManager::swapObject(engine::GameObject* parentBlock, engine::GameObject* hexToTansit) {
  if (!parentBlock || !hexToTansit) return;
  // A slide still running towards the old slot would pull the piece away from the new one.
  engine::Tweens::Kill(hexToTansit);
  // Keeping the world position turns the distance between the slots into a local x offset, which
  // the slide then brings to 0.
  hexToTansit->SetParent(parentBlock, true);
  engine::Tweens::MoveLocalX(hexToTansit, 0.f, hexTransitionTime);
}

void HexTrayManager::PoolAllPieces() {
  Recover* pools = Recover::Instance;
  for (int k = 0; k < 3; ++k) {
    engine::GameObject* piece = PieceIn(k);
    if (!piece) continue;
    // Stopped before pooling, so an old slide cannot move the piece after it has been put away.
    engine::Tweens::Kill(piece);
    if (pools) {
      pools->SetSceneObjectInPool(piece);
    } else {
      Recover::PutAway(piece, nullptr);
    }
  }
}

// The old pieces go to the pool first, which also lets them be reused for the rebuilt tray. Unlike
// DealAll, a slot whose stored name matches no template stays empty and nothing is drawn.
void HexTrayManager::SpawnSuggetedHexs() {
  PoolAllPieces();
  GameDataManager* document = GameDataManager::instance;
  if (!document) return;
  pugi::xml_document snapshot;
  game_document::Parse(snapshot, document->lastMoveData);
  for (int k = 0; k < 3; ++k) {
    const pugi::xml_node record = game_document::FixedElement(snapshot, rules::document::TrayElement(k));
    if (engine::GameObject* original = TemplateNamed(record.attribute("objectName").value())) {
      PutNewPiece(Slot(k), original, rules::document::TraySlotColour(record), true);
    }
  }
  SlideTrayIn();
}

engine::Routine HexTrayManager::UpdateHexsInCurrentMoveData() {
  co_await engine::WaitForSeconds(1.f);
  // Document and snapshot are looked up only after the wait, since either may have changed during
  // that second.
  GameDataManager* document = GameDataManager::instance;
  if (!document || document->currentMoveData.empty()) co_return;
  pugi::xml_document snapshot;
  // Text that does not parse is left untouched instead of being overwritten.
  if (!game_document::Parse(snapshot, document->currentMoveData)) co_return;
  for (int k = 0; k < 3; ++k) {
    engine::GameObject* piece = PieceIn(k);
    const Hex* hex = piece ? piece->GetComponent<Hex>() : nullptr;
    rules::document::WriteTraySlot(game_document::FixedElement(snapshot, rules::document::TrayElement(k)),
                                   piece ? piece->name : std::string(), hex ? hex->ColourIndex() : -1);
  }
  document->currentMoveData = game_document::Text(snapshot);
}

// A name that matches no template does not count, the same test startGame uses to decide whether
// to deal.
bool HexTrayManager::HasRecordedTray() const {
  const GameDataManager* document = GameDataManager::instance;
  for (int k = 0; k < 3 && document; ++k) {
    const pugi::xml_node record = game_document::FixedElement(document->GameDoc, rules::document::TrayElement(k));
    if (TemplateNamed(record.attribute("objectName").value())) return true;
  }
  return false;
}

void HexTrayManager::ForgetRecordedTray() {
  GameDataManager* document = GameDataManager::instance;
  for (int k = 0; k < 3 && document; ++k) {
    rules::document::WriteTraySlot(game_document::FixedElement(document->GameDoc, rules::document::TrayElement(k)),
                                   std::string(), -1);
  }
}

// Deals only when no slot could be restored. A record with one known piece and two empty slots
// therefore opens with that single piece and no refill.
void HexTrayManager::startGame() {
  GameDataManager* document = GameDataManager::instance;
  int counted = 0;
  for (int k = 0; k < 3; ++k) {
    if (!document) break;
    const pugi::xml_node record = game_document::FixedElement(document->GameDoc, rules::document::TrayElement(k));
    engine::GameObject* original = TemplateNamed(record.attribute("objectName").value());
    if (!original) continue;
    PutNewPiece(Slot(k), original, rules::document::TraySlotColour(record), true);
    SlideTrayIn();
    ++counted;
  }
  SlideTrayIn();
  if (counted == 0) {
    OnPlacingHex();
    StartCoroutine("UpdateHexsInCurrentMoveData", UpdateHexsInCurrentMoveData());
  }
}

void HexTrayManager::ResetGame() {
  // FillProbabilityPool appends, so without this clear each reset would add a second set of
  // indices.
  ProbabilityPool.clear();
  FillProbabilityPool();
  GameDataManager* document = GameDataManager::instance;
  if (document) game_document::MakeNew(document->GameDoc);
  if (HexManager* board = HexManager::instance) board->ReInitializeHexs();
  PoolAllPieces();
  GamePlay* controller = GamePlay::instance;
  if (controller) {
    controller->Score = 0;
    if (controller->txtScore) controller->txtScore->text = std::to_string(controller->Score);
    controller->TotalMoves = 0;
    if (TrushManager* trash = TrushManager::instance) {
      trash->trashNum = 0;
      trash->SetSlider(0);
    }
    // Each bomb cell gets its empty look back and loses its label.
    for (const BombModedetails& bomb : controller->bombPlacingDetails) {
      HexData* cell = HexManager::instance ? HexManager::instance->Find(bomb.hex.rowId, bomb.hex.columnId) : nullptr;
      // The label is the cell's first child; a cell without children has none to remove and is
      // skipped.
      if (!cell || !cell->hexImg || cell->hexImg->gameObject()->childCount() == 0) continue;
      cell->hexImg->sprite = controller->hexImage;
      cell->hexImg->color = controller->EmptyTint();
      engine::Engine::current()->scene().Destroy(cell->hexImg->gameObject()->GetChild(0));
    }
    // Cleared only after the loop, which needs these records to find the cells.
    controller->bombPlacingDetails.clear();
  }
  // A new game has no move to undo yet.
  if (controller && controller->btnUndo) controller->btnUndo->SetActive(false);
  // The slots were emptied above, so this delayed call finds no old pieces and its record goes
  // into the renewed document.
  Invoke("OnPlacingHex", 0.5f);
  // The wiped game is no longer played; the screen's next opening starts the next one.
  if (controller) controller->EndGameInPlay();
  if (controller && GamePlay::GamePlayMode == GameMode::timer) {
    if (controller->Timer) controller->Timer->transform().sizeDelta.x = 555.f;
    controller->TimerValue = controller->TotalTimerValue;
    controller->SetTimer(0);
  }
  // Renewing the document in memory does not touch the preferences, so the entry kept there is
  // removed separately.
  engine::PlayerPrefs::DeleteKey("GameData");
}

}  // namespace game
