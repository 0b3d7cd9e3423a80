#pragma once

#include <cstdint>
#include <string>

#include <pugixml.hpp>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/sprite.h"

namespace game {

/// Owns the live game document (board cells, bombs, tray, scores, mode, trash count and
/// remaining time) and the two text snapshots of the one-step undo.
class GameDataManager : public engine::Component {
 public:
  static inline GameDataManager* instance = nullptr;

  /// The live document; a new one each time the manager is enabled.
  pugi::xml_document GameDoc;
  /// Text of the document one move before `currentMoveData`; empty when there is none.
  std::string lastMoveData;
  /// Text of the document as saved after the latest move; empty when none was taken.
  std::string currentMoveData;
  /// A stored game is being resumed (cleared by the board once restored).
  bool PlayFromLastStatus = false;
  /// The current game was resumed from the store.
  bool ActivingLastSession = false;

  GameDataManager();

  /// A game was stored for resuming (the resume check still judges whether it can be).
  [[nodiscard]] static bool HasStoredGame();

  void Awake() override;
  void OnEnable() override;
  /// Schedules the resume check 0.2 s later.
  void Start() override;
  void OnDestroy() override;
  /// Losing focus while a game window is on top stores the game (the focus save).
  void OnApplicationFocus(bool hasFocus) override;

  /// The resume check of a launch: a stored game is resumed (mode, screen, tray, snapshots,
  /// trash count; the board restores the rest when it starts) or discarded; then the rating
  /// prompt's automatic check.
  void CheckForLastStatus();
  /// The focus save: mode, scores, trash count and remaining time into the document, then
  /// the document and the undo snapshot into the store. Only while a game window is on top.
  void SaveOnFocusLost();

  /// Deletes the stored game and its undo snapshot from the store (the live document stays).
  void ForgetStoredGame();
  /// Discards the game: a new document, both store keys deleted, both snapshots emptied.
  void ResetGameData();
  /// Records a cell's tint (alpha dropped) and sprite index, creating or updating its entry.
  pugi::xml_node createHexElement(std::int32_t rowId, std::int32_t columnId, const engine::Color& hexColor,
                                  const engine::SpritePtr& hexImage);
  /// Records a bomb and its countdown, creating or updating its entry.
  pugi::xml_node createBombElement(std::int32_t rowId, std::int32_t columnId, std::int32_t bomb);
  /// Removes every bomb entry of the address.
  void removeBombNode(std::int32_t rowId, std::int32_t columnId);

  /// Whether the undo snapshot can be restored: none (the undo empties the board) or a
  /// document of ours. Only a damaged store gives one that is not.
  [[nodiscard]] bool UndoSnapshotIsSound() const;

  /// The text form of the live document (no declaration).
  [[nodiscard]] std::string DocumentText() const;
  /// Sets an attribute of a fixed element ("currentScore", "score", "120").
  void SetFixedValue(const char* element, const char* attribute, const std::string& value);
  [[nodiscard]] std::string FixedValue(const char* element, const char* attribute) const;
};

}  // namespace game
