#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "rules/position.h"

namespace rules {

/// A cell tint as the document stores it (alpha is never stored).
struct Tint {
  float r = 0.f;
  float g = 0.f;
  float b = 0.f;
};
/// Equal within the tolerance the game compares colours with.
[[nodiscard]] bool SameTint(const Tint& a, const Tint& b);

/// How looks appear in the document: the empty tints of the two themes, and the tint each
/// look index (the sprite number "sn") is drawn with.
struct LookTable {
  std::array<Tint, 2> emptyTints{};
  std::vector<Tint> lookTints;
};

/// A running game as the document holds it.
struct StoredGame {
  Position position;
  std::int32_t modeId = 0;
  std::int32_t timeLeft = 0;
  std::int32_t bestScore = 0;
  /// The tray record: template names ("" for an empty slot) and colour indices (−1 when the
  /// document has none for the slot: such a piece draws a colour when it is dealt).
  std::array<std::string, 3> trayNames;
  std::array<std::int32_t, 3> trayColours{-1, -1, -1};
};

namespace document {

/// The tray record's element of slot k (0..2): "suggestedObject1".."suggestedObject3".
[[nodiscard]] const char* TrayElement(int slot);

/// Records a cell's tint and sprite number, creating or updating its entry.
pugi::xml_node WriteCell(pugi::xml_document& document, int row, int column, const Tint& tint, int spriteNumber);
/// Records a bomb and its countdown, creating or updating its entry.
pugi::xml_node WriteBomb(pugi::xml_document& document, int row, int column, std::int32_t counter);
/// Removes every bomb entry of the address.
void RemoveBombs(pugi::xml_document& document, int row, int column);
/// Writes one tray slot: the template name and, for a piece, its colour beside it.
void WriteTraySlot(pugi::xml_node element, const std::string& name, std::int32_t colour);
/// The colour stored beside a tray name, or −1 when there is none or it is not a number.
[[nodiscard]] std::int32_t TraySlotColour(const pugi::xml_node& element);

/// The stored state of one cell: filled when its entry's tint is neither empty tint; its
/// look the entry's sprite number when the table has it; a bomb when a bomb entry shares
/// the address (only for a cell with an entry).
struct StoredCell {
  bool hasEntry = false;
  bool filled = false;
  Tint tint;
  std::int32_t spriteNumber = kNoLook;
  bool hasBomb = false;
  std::int32_t bombCounter = 0;
};
[[nodiscard]] StoredCell ReadCell(const pugi::xml_document& document, int row, int column, const LookTable& looks);

/// Reads the whole game.
[[nodiscard]] StoredGame ReadGame(const pugi::xml_document& document, const LookTable& looks);
/// A new document holding the game: every cell in scan order (empty ones with the empty
/// tint of `theme`), then the bombs.
void WriteGame(pugi::xml_document& document, const StoredGame& game, const LookTable& looks, int theme);
/// The document holds a bomb whose countdown is 0 or less: that game ended when it went off.
[[nodiscard]] bool HoldsBombGoneOff(const pugi::xml_document& document);

/// Whether a stored document is a game to resume, and if not, why.
enum class ResumeVerdict {
  Resume,
  /// Not our layout or numbers: a damaged store.
  Damaged,
  /// A score of 0 or less, or no cell entry: nothing worth resuming.
  NothingPlayed,
  /// A bomb with a countdown of 0 or less: the game ended.
  Ended,
};
[[nodiscard]] ResumeVerdict JudgeStoredGame(const pugi::xml_document& document);

}  // namespace document
}  // namespace rules
