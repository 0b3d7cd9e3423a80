#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/board/game_rules.h"

namespace game {

/// The tray: three slots kept filled with copies of the piece templates, drawn at random by
/// weight, refilled after each use in the controller's refill mode, and recorded by name in
/// the live document.
class HexTrayManager : public engine::Component {
 public:
  static inline HexTrayManager* instance = nullptr;

  /// The tray object: its children 0, 1 and 2 are the slots.
  engine::Ref<engine::GameObject> hexContainer;
  /// The piece templates; their names are unique and are what the document stores.
  std::vector<engine::Ref<engine::GameObject>> hexList;
  /// The draw pool: indices into `hexList`, each as often as its template's weight.
  std::vector<std::int32_t> ProbabilityPool;
  /// Seconds of every tray slide.
  float hexTransitionTime = 0.5f;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  /// Appends every template index by its weight and shuffles the pool.
  void FillProbabilityPool();
  /// Shuffles in place, drawing from the rules' seeded source.
  static void ShuffleGenericList(std::vector<std::int32_t>& list);
  /// Refills the tray after a piece left it, or fills it when a game starts.
  void OnPlacingHex();
  /// Moves a piece into another slot, keeping it on screen, and slides it to rest.
  void swapObject(engine::GameObject* parentBlock, engine::GameObject* hexToTansit);
  /// Rebuilds the tray from the previous move's snapshot (undo).
  void SpawnSuggetedHexs();
  /// One second later, writes the current slots into the `currentMoveData` snapshot.
  engine::Routine UpdateHexsInCurrentMoveData();
  /// Fills the tray from the live document's tray record when a game opens.
  void startGame();
  /// The live document's tray record names a template (the refill of a wiped game wrote it
  /// while the main screen showed): opening a game then puts that tray back and deals once.
  [[nodiscard]] bool HasRecordedTray() const;
  /// Empties the live document's tray record.
  void ForgetRecordedTray();
  /// Wipes the game for a new one.
  void ResetGame();

  /// The slot object k (0..2), or null.
  [[nodiscard]] engine::GameObject* Slot(int k) const;
  /// The piece in slot k, or null.
  [[nodiscard]] engine::GameObject* PieceIn(int k) const;
  /// The template of that name ("(Clone)" removed first), or null.
  [[nodiscard]] engine::GameObject* TemplateNamed(std::string name) const;
  /// A template drawn from the pool; null when the pool is empty.
  [[nodiscard]] engine::GameObject* DrawTemplate() const;
  /// Draws the colour of the next piece dealt, from the rules' source.
  [[nodiscard]] std::int32_t DrawColourIndex() const;
  /// Writes the three slot contents (names and colours) into the document's tray record.
  void WriteTrayRecord();
  /// Puts a piece of the template (from the pool, or a new copy) into the slot at its rest
  /// place, scaled for the tray, in the colour given (an index into the dark colour table;
  /// −1 draws one). A colour a record stored (`restored`) shows at once, also on a pooled
  /// piece, so the tray looks as it did when the record was written.
  engine::GameObject* PutNewPiece(engine::GameObject* slot, engine::GameObject* original, std::int32_t colour = -1,
                                  bool restored = false);
  /// Deals a template drawn from the pool, in a drawn colour, into the slot.
  engine::GameObject* DealNewPiece(engine::GameObject* slot);

 private:
  // Sets the tray's local x to 50 and slides it back to its rest x.
  void SlideTrayIn();
  // The two refills: the pieces left close up and one new piece enters the last slot; or
  // three new pieces (the stored ones when a game is resumed) and the tray slides in.
  void CloseUpAndDealLast();
  void DealAll();
  // Discards the piece of every slot into the piece pool.
  void PoolAllPieces();

  float trayRestX_ = 0.f;
  bool restKnown_ = false;
};

}  // namespace game
