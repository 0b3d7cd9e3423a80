/*
 * Converts between a game in memory and the XML document that stores it, and judges whether such a
 * document can be resumed. `WriteCell`, `WriteBomb` and `WriteTraySlot` change a live document
 * piece by piece, while `WriteGame` builds a fresh one and `ReadGame` takes one apart. Occupancy
 * is not stored as a flag: a cell is filled when its tint differs from both empty tints, so writer
 * and reader must be given matching `LookTable` values. `position.moves` has no place in the
 * document, so a game read back starts at 0 moves.
 */
#include "rules/stored_game.h"

#include <string_view>

#include "rules/bomb_rules.h"
#include "rules/game_document.h"

namespace rules {

// Compares the squared distance, so 1e-10 means colours less than about 0.00001 apart. A
// difference of 0.000005 in one channel gives 2.5e-11 and matches; 0.001 gives 1e-6 and does not.
// Tints pass through text, and an exact test could turn an empty cell into a filled one.
bool SameTint(const Tint& a, const Tint& b) {
  const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b;
  return dr * dr + dg * dg + db * db < 1e-10f;
}

namespace document {
namespace {
constexpr std::array<const char*, 3> kTrayElements{"suggestedObject1", "suggestedObject2", "suggestedObject3"};

void WriteTint(pugi::xml_node color, const Tint& tint) {
  auto set = [&](const char* name, float value) {
    pugi::xml_attribute attribute = color.attribute(name);
    if (!attribute) attribute = color.append_attribute(name);
    attribute.set_value(FormatFloat(value).c_str());
  };
  set("r", tint.r);
  set("g", tint.g);
  set("b", tint.b);
}

// The element must already be there: a missing one is skipped without a report, while a missing
// attribute is added.
void SetFixed(pugi::xml_document& document, const char* element, const char* attribute, const std::string& value) {
  pugi::xml_node node = FixedElement(document, element);
  if (!node) return;
  pugi::xml_attribute a = node.attribute(attribute);
  if (!a) a = node.append_attribute(attribute);
  a.set_value(value.c_str());
}

// pugixml's null handles read as empty text, so a missing element or attribute reaches `ParseInt`
// as "" without a check here.
std::int32_t FixedInt(const pugi::xml_document& document, const char* element, const char* attribute) {
  return ParseInt(FixedElement(document, element).attribute(attribute).value());
}
}  // namespace

const char* TrayElement(int slot) { return kTrayElements[static_cast<std::size_t>(slot)]; }

// The address is looked up first, so a cell keeps one entry however often it is repainted.
// Appending blindly would leave the old entry in front, where lookups would still find it.
pugi::xml_node WriteCell(pugi::xml_document& document, int row, int column, const Tint& tint, int spriteNumber) {
  if (pugi::xml_node entry = Entry(document, "hex", row, column)) {
    WriteTint(entry.child("color"), tint);
    entry.child("sprite").attribute("sn").set_value(spriteNumber);
    return entry;
  }
  pugi::xml_node entry = document.document_element().append_child("hex");
  entry.append_attribute("row") = row;
  entry.append_attribute("col") = column;
  WriteTint(entry.append_child("color"), tint);
  entry.append_child("sprite").append_attribute("sn") = spriteNumber;
  return entry;
}

pugi::xml_node WriteBomb(pugi::xml_document& document, int row, int column, std::int32_t counter) {
  if (pugi::xml_node entry = Entry(document, "bomb", row, column)) {
    entry.attribute("number").set_value(counter);
    return entry;
  }
  pugi::xml_node entry = document.document_element().append_child("bomb");
  entry.append_attribute("row") = row;
  entry.append_attribute("col") = column;
  entry.append_attribute("number") = counter;
  return entry;
}

// Loops until the lookup fails: a document read from the store can hold several entries for one
// address, and removing just the first would bring the next into view.
void RemoveBombs(pugi::xml_document& document, int row, int column) {
  while (pugi::xml_node entry = Entry(document, "bomb", row, column)) document.document_element().remove_child(entry);
}

void WriteTraySlot(pugi::xml_node element, const std::string& name, std::int32_t colour) {
  if (!element) return;
  pugi::xml_attribute a = element.attribute("objectName");
  if (!a) a = element.append_attribute("objectName");
  a.set_value(name.c_str());
  // An emptied slot or an unknown colour drops the attribute, so the previous piece's colour can't
  // be read back for the next one.
  if (name.empty() || colour < 0) {
    element.remove_attribute("colour");
    return;
  }
  pugi::xml_attribute c = element.attribute("colour");
  if (!c) c = element.append_attribute("colour");
  c.set_value(colour);
}

// Absent, non-numeric and negative texts all come out as −1, leaving callers one value to test:
// "3" gives 3, "-7" gives −1.
std::int32_t TraySlotColour(const pugi::xml_node& element) {
  const std::string_view text = element.attribute("colour").value();
  return IsInteger(text) ? std::max(-1, ParseInt(text, -1)) : -1;
}

StoredCell ReadCell(const pugi::xml_document& document, int row, int column, const LookTable& looks) {
  StoredCell cell;
  const pugi::xml_node hex = Entry(document, "hex", row, column);
  if (!hex) return cell;
  cell.hasEntry = true;
  const pugi::xml_node color = hex.child("color");
  cell.tint = {ParseFloat(color.attribute("r").value()), ParseFloat(color.attribute("g").value()),
               ParseFloat(color.attribute("b").value())};
  // The number is passed on raw. Unlike `ReadGame`, nothing here checks it against `lookTints`, so
  // a caller must do so before using it as an index.
  cell.spriteNumber = ParseInt(hex.child("sprite").attribute("sn").value(), kNoLook);
  cell.filled = !SameTint(cell.tint, looks.emptyTints[0]) && !SameTint(cell.tint, looks.emptyTints[1]);
  if (const pugi::xml_node bomb = Entry(document, "bomb", row, column)) {
    cell.hasBomb = true;
    cell.bombCounter = ParseInt(bomb.attribute("number").value());
  }
  return cell;
}

// The first entry of each address among the root's children named `element`, by cell number
// (as `Entry` finds them), in one walk over the document.
std::array<pugi::xml_node, geometry::kCellCount> EntriesByCell(const pugi::xml_document& document,
                                                               const char* element) {
  std::array<pugi::xml_node, geometry::kCellCount> entries{};
  for (pugi::xml_node node = document.document_element().child(element); node; node = node.next_sibling(element)) {
    const std::string_view row = node.attribute("row").value();
    const std::string_view column = node.attribute("col").value();
    // Only the decimal form Entry matches: no sign, no leading zero, no spaces.
    auto canonical = [](std::string_view text) { return IsInteger(text) && text == std::to_string(ParseInt(text)); };
    // "07" parses to 7 but prints as "7", so it is skipped, just as a lookup by address would miss
    // it. Accepting it would let `ReadGame` see cells that `ReadCell` does not.
    if (!canonical(row) || !canonical(column)) continue;
    const int cell = geometry::IndexOf(ParseInt(row), ParseInt(column));
    // Addresses off the board give a negative index and are dropped. Of duplicates, the first in
    // document order stays, the same one that updates go to.
    if (cell >= 0 && !entries[static_cast<std::size_t>(cell)]) entries[static_cast<std::size_t>(cell)] = node;
  }
  return entries;
}

StoredGame ReadGame(const pugi::xml_document& document, const LookTable& looks) {
  StoredGame game;
  Position& position = game.position;
  const auto hexes = EntriesByCell(document, "hex");
  const auto bombs = EntriesByCell(document, "bomb");
  for (int i = 0; i < geometry::kCellCount; ++i) {
    const pugi::xml_node hex = hexes[static_cast<std::size_t>(i)];
    if (!hex) continue;
    const pugi::xml_node color = hex.child("color");
    const Tint tint{ParseFloat(color.attribute("r").value()), ParseFloat(color.attribute("g").value()),
                    ParseFloat(color.attribute("b").value())};
    const int sprite = ParseInt(hex.child("sprite").attribute("sn").value(), kNoLook);
    if (!SameTint(tint, looks.emptyTints[0]) && !SameTint(tint, looks.emptyTints[1])) {
      position.filled |= geometry::Bit(i);
      // The range is tested on the int before narrowing to 8 bits: 256 cast first would become 0
      // and pass for a real look.
      const bool known = sprite >= 0 && sprite < static_cast<int>(looks.lookTints.size());
      position.looks[static_cast<std::size_t>(i)] = known ? static_cast<Look>(sprite) : kNoLook;
    }
    // A bomb counts only beside its cell's entry, as the board reads it.
    if (const pugi::xml_node bomb = bombs[static_cast<std::size_t>(i)]) {
      position.bombs.push_back({i, ParseInt(bomb.attribute("number").value())});
    }
  }
  position.score = FixedInt(document, "currentScore", "score");
  position.trash = FixedInt(document, "trashNum", "trashNum");
  game.bestScore = FixedInt(document, "totalScore", "score");
  game.modeId = FixedInt(document, "currentMode", "modeId");
  game.timeLeft = FixedInt(document, "timerValue", "time");
  for (int k = 0; k < 3; ++k) {
    const pugi::xml_node slot = FixedElement(document, TrayElement(k));
    game.trayNames[static_cast<std::size_t>(k)] = slot.attribute("objectName").value();
    game.trayColours[static_cast<std::size_t>(k)] = TraySlotColour(slot);
  }
  return game;
}

void WriteGame(pugi::xml_document& document, const StoredGame& game, const LookTable& looks, int theme) {
  // Starting from a new document lets entries be appended without lookups, and no bomb of an
  // earlier game survives. `SetFixed` creates no elements, so the values below rely on this call
  // having put them in place.
  MakeNew(document);
  const Position& position = game.position;
  const Tint empty = looks.emptyTints[static_cast<std::size_t>(theme == 1 ? 1 : 0)];
  pugi::xml_node root = document.document_element();
  // A new document has no entries yet: each is appended, in scan order, as WriteCell would.
  for (int i = 0; i < geometry::kCellCount; ++i) {
    const Address at = geometry::AddressOf(i);
    const Look look = position.looks[static_cast<std::size_t>(i)];
    const bool drawn = position.Filled(i) && look < looks.lookTints.size();
    pugi::xml_node entry = root.append_child("hex");
    entry.append_attribute("row") = at.row;
    entry.append_attribute("col") = at.column;
    WriteTint(entry.append_child("color"), drawn ? looks.lookTints[look] : empty);
    entry.append_child("sprite").append_attribute("sn") = drawn ? look : kNoLook;
  }
  for (const Bomb& bomb : position.bombs) {
    const Address at = geometry::AddressOf(bomb.cell);
    pugi::xml_node entry = root.append_child("bomb");
    entry.append_attribute("row") = at.row;
    entry.append_attribute("col") = at.column;
    entry.append_attribute("number") = bomb.counter;
  }
  SetFixed(document, "trashNum", "trashNum", std::to_string(position.trash));
  SetFixed(document, "totalScore", "score", std::to_string(game.bestScore));
  SetFixed(document, "currentScore", "score", std::to_string(position.score));
  SetFixed(document, "timerValue", "time", std::to_string(game.timeLeft));
  SetFixed(document, "currentMode", "modeId", std::to_string(game.modeId));
  for (int k = 0; k < 3; ++k) {
    WriteTraySlot(FixedElement(document, TrayElement(k)), game.trayNames[static_cast<std::size_t>(k)],
                  game.trayColours[static_cast<std::size_t>(k)]);
  }
}

bool HoldsBombGoneOff(const pugi::xml_document& document) {
  for (pugi::xml_node bomb = document.document_element().child("bomb"); bomb; bomb = bomb.next_sibling("bomb")) {
    if (HasGoneOff(ParseInt(bomb.attribute("number").value()))) return true;
  }
  return false;
}

// The order of the tests decides the verdict. Layout comes first, because the later steps read
// values a broken document may lack. A score of 0 with a bomb at 0 is `NothingPlayed`; a score of
// 40 with a cell entry and that bomb is `Ended`; the same with the bomb at 3 is `Resume`.
ResumeVerdict JudgeStoredGame(const pugi::xml_document& document) {
  const bool sound = HasFixedElements(document) &&
                     IsInteger(FixedElement(document, "currentMode").attribute("modeId").value()) &&
                     IsInteger(FixedElement(document, "trashNum").attribute("trashNum").value());
  if (!sound) return ResumeVerdict::Damaged;
  if (FixedInt(document, "currentScore", "score") <= 0 || !document.document_element().child("hex")) {
    return ResumeVerdict::NothingPlayed;
  }
  return HoldsBombGoneOff(document) ? ResumeVerdict::Ended : ResumeVerdict::Resume;
}

}  // namespace document
}  // namespace rules
