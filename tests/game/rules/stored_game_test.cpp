/*
 * Checks how a game becomes document text and is read back, which documents may be resumed, and
 * which texts are refused before that. WriteGame fills a document, Text and Parse carry it through
 * its written form, and JudgeStoredGame decides on it apart from ReadGame, which takes what it can
 * from an incomplete one. Nearly all cases start from AGame and Looks, so the literal texts below
 * depend on the values in those two helpers.
 */
#include "rules/stored_game.h"

#include <gtest/gtest.h>

#include "rules/game_document.h"

namespace rules::document {
namespace {
using geometry::IndexOf;

LookTable Looks() {
  LookTable looks;
  looks.emptyTints = {Tint{0.2f, 0.22f, 0.3f}, Tint{0.9f, 0.9f, 0.92f}};
  // Red rises by 0.1 with the look number, so a colour in the text shows which look wrote it:
  // r="0.4" belongs to look 4.
  for (int i = 0; i < 7; ++i) looks.lookTints.push_back({0.1f * static_cast<float>(i), 0.5f, 0.25f});
  return looks;
}

StoredGame AGame() {
  StoredGame game;
  Position& p = game.position;
  // Both bombs below lie on filled cells from this list, which they need: reading drops a bomb
  // whose cell has no entry.
  for (const Address a : {Address{0, 4}, Address{4, 4}, Address{8, 0}, Address{3, 7}}) {
    const int cell = IndexOf(a.row, a.column);
    p.filled |= geometry::Bit(cell);
    // The look is the column modulo 7, so column 4 gives look 4 while columns 0 and 7 both give
    // look 0, the lowest number that still counts as a look.
    p.looks[static_cast<std::size_t>(cell)] = static_cast<Look>(a.column % 7);
  }
  p.bombs = {{IndexOf(4, 4), 7}, {IndexOf(8, 0), 1}};
  p.score = 1230;
  p.trash = 5;
  game.modeId = 1;
  game.timeLeft = 97;
  game.bestScore = 4000;
  // The gap in the middle has no name and the colour -1, so the round trip also shows that an
  // empty slot keeps its place.
  game.trayNames = {"Piece-Dot", "", "Piece-Cup"};
  game.trayColours = {3, -1, 0};
  return game;
}

TEST(StoredGame, RoundTripsThroughTheDocumentText) {
  const StoredGame game = AGame();
  pugi::xml_document written;
  WriteGame(written, game, Looks(), 0);
  pugi::xml_document read;
  ASSERT_TRUE(Parse(read, Text(written)));
  const StoredGame back = ReadGame(read, Looks());
  EXPECT_EQ(back.position, game.position);
  EXPECT_EQ(back.modeId, 1);
  EXPECT_EQ(back.timeLeft, 97);
  EXPECT_EQ(back.bestScore, 4000);
  EXPECT_EQ(back.trayNames, game.trayNames);
  EXPECT_EQ(back.trayColours, game.trayColours);
  EXPECT_EQ(JudgeStoredGame(read), ResumeVerdict::Resume);
}

TEST(StoredGame, KeepsTheLayoutOfTheRunningGameDocument) {
  pugi::xml_document written;
  // The last argument picks the tint for empty cells: 1 takes the second one, seen in the text as
  // 0.9, 0.9, 0.92 at (0, 5). Such cells are written with sprite number 99.
  WriteGame(written, AGame(), Looks(), 1);
  const std::string text = Text(written);
  // The fixed head first, then one entry a cell in scan order, then the bombs.
  EXPECT_EQ(text.rfind("<resources>\n  <trashNum trashNum=\"5\" />\n  <totalScore score=\"4000\" />\n"
                       "  <currentScore score=\"1230\" />\n  <timerValue time=\"97\" />\n"
                       "  <currentMode modeId=\"1\" />\n"
                       "  <suggestedObject1 objectName=\"Piece-Dot\" colour=\"3\" />\n"
                       "  <suggestedObject2 objectName=\"\" />\n"
                       "  <suggestedObject3 objectName=\"Piece-Cup\" colour=\"0\" />\n"
                       "  <hex row=\"0\" col=\"4\">\n    <color r=\"0.4\" g=\"0.5\" b=\"0.25\" />\n"
                       "    <sprite sn=\"4\" />\n  </hex>\n  <hex row=\"0\" col=\"5\">\n"
                       "    <color r=\"0.9\" g=\"0.9\" b=\"0.92\" />\n    <sprite sn=\"99\" />\n  </hex>\n",
                       0),
            0u)
      << text;
  EXPECT_NE(text.find("  <bomb row=\"4\" col=\"4\" number=\"7\" />\n  <bomb row=\"8\" col=\"0\" number=\"1\" />\n"
                      "</resources>"),
            std::string::npos);
}

TEST(StoredGame, TellsWhatNotToResume) {
  struct Case {
    const char* name;
    std::string from;
    std::string to;
    ResumeVerdict verdict;
  };
  // Not every bad number means damage: an unreadable score counts as nothing played, like a score
  // of 0, while an unreadable mode or trash count makes the document damaged. The count "5x" shows
  // that a number followed by other text is not accepted.
  const Case cases[] = {
      {"a game in play", "", "", ResumeVerdict::Resume},
      {"a bomb stored at 0 went off", "number=\"1\"", "number=\"0\"", ResumeVerdict::Ended},
      {"a bomb below 0 went off", "number=\"1\"", "number=\"-2\"", ResumeVerdict::Ended},
      {"score 0", "score=\"1230\"", "score=\"0\"", ResumeVerdict::NothingPlayed},
      {"score not a number", "score=\"1230\"", "score=\"lots\"", ResumeVerdict::NothingPlayed},
      {"no cell entry", "hex", "cell", ResumeVerdict::NothingPlayed},
      {"mode not a number", "modeId=\"1\"", "modeId=\"bomb\"", ResumeVerdict::Damaged},
      {"trash not a number", "trashNum=\"5\"", "trashNum=\"5x\"", ResumeVerdict::Damaged},
      {"a fixed element missing", "<timerValue time=\"97\" />", "", ResumeVerdict::Damaged},
      {"another root", "resources>", "things>", ResumeVerdict::Damaged},
  };
  pugi::xml_document written;
  WriteGame(written, AGame(), Looks(), 0);
  const std::string text = Text(written);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string changed = text;
    // All matches are changed, as renaming the root must reach its opening and closing tags alike.
    // The search goes on after the inserted text, so a replacement is never matched again. An
    // empty from would match everywhere, so that case skips the loop and keeps the text unchanged.
    for (std::size_t at = c.from.empty() ? std::string::npos : changed.find(c.from); at != std::string::npos;
         at = changed.find(c.from, at + c.to.size())) {
      changed.replace(at, c.from.size(), c.to);
    }
    pugi::xml_document read;
    // Each altered text is still well-formed and must parse, so the verdict comes from the judging
    // and not from a failed parse.
    ASSERT_TRUE(Parse(read, changed));
    EXPECT_EQ(JudgeStoredGame(read), c.verdict);
  }
}

// A game document with `depth` levels of nesting inside its first cell entry, and `padding`
// bytes of white space after it.
std::string Nested(int depth, std::size_t padding = 0) {
  pugi::xml_document written;
  WriteGame(written, AGame(), Looks(), 0);
  std::string text = Text(written);
  std::string nest;
  for (int i = 0; i < depth; ++i) nest += "<n>";
  for (int i = 0; i < depth; ++i) nest += "</n>";
  // The first "<color" is inside the first cell entry, so the nest goes in just before it and the
  // rest of the document stays as written.
  text.insert(text.find("<color"), nest);
  return text + std::string(padding, ' ');
}

TEST(StoredGame, RefusesDocumentsFarDeeperOrLargerThanOurs) {
  struct Case {
    const char* name;
    std::string text;
    bool parses;
  };
  // The root's children are at level 1, so a nest of n inside a cell entry reaches n + 1.
  const Case cases[] = {
      {"as written", Nested(0), true},
      {"up to the depth limit", Nested(kMaxDocumentDepth - 1), true},
      {"one level past it", Nested(kMaxDocumentDepth), false},
      {"ten thousand levels", Nested(10000), false},
      {"at the size limit", Nested(0, kMaxDocumentBytes - Nested(0).size()), true},
      {"one byte past it", Nested(0, kMaxDocumentBytes - Nested(0).size() + 1), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pugi::xml_document read;
    EXPECT_EQ(Parse(read, c.text), c.parses);
    // The root is looked at as well as the return value, so a refusal may not leave a partly read
    // tree behind.
    EXPECT_EQ(static_cast<bool>(read.document_element()), c.parses) << "a refused text leaves the document empty";
  }
}

TEST(StoredGame, ReadsOldTrayRecordsWithoutColoursAndOddCells) {
  pugi::xml_document doc;
  ASSERT_TRUE(Parse(doc,
                    "<resources><trashNum trashNum=\"0\"/><totalScore score=\"\"/><currentScore score=\"40\"/>"
                    "<timerValue time=\"\"/><currentMode modeId=\"0\"/>"
                    "<suggestedObject1 objectName=\"Piece-Dot\"/><suggestedObject2 objectName=\"Piece-Arch\" "
                    "colour=\"red\"/><suggestedObject3 objectName=\"\"/>"
                    "<hex row=\"4\" col=\"4\"><color r=\"0.5\" g=\"0.5\" b=\"0.25\"/><sprite sn=\"12\"/></hex>"
                    "<hex row=\"0\" col=\"0\"><color r=\"0.5\" g=\"0.5\" b=\"0.25\"/><sprite sn=\"1\"/></hex>"
                    "<bomb row=\"2\" col=\"2\" number=\"4\"/></resources>"));
  const StoredGame game = ReadGame(doc, Looks());
  // A missing colour, the word "red" and an empty slot all read as -1.
  EXPECT_EQ(game.trayColours, (std::array<std::int32_t, 3>{-1, -1, -1}));
  EXPECT_EQ(game.trayNames[1], "Piece-Arch");
  // A filled cell whose sprite number the table lacks keeps no look; an address off the
  // board and a bomb without its cell entry are not part of the position.
  EXPECT_EQ(game.position.filled, geometry::Bit(IndexOf(4, 4)));
  EXPECT_EQ(game.position.looks[static_cast<std::size_t>(IndexOf(4, 4))], kNoLook);
  EXPECT_TRUE(game.position.bombs.empty());
  EXPECT_EQ(game.position.score, 40);
}

// A stored sprite number is a look only inside the table: with 7 looks, 6 is the last one
// and 7 is none of them (the cell stays filled, without a look).
TEST(StoredGame, ReadsALookNumberOnlyInsideTheTable) {
  struct Case {
    int spriteNumber;
    Look look;
  };
  // Even 99, the number written for empty cells, leaves this cell filled: its tint is not one of
  // the two empty ones, and the sprite number decides the look alone.
  const Case cases[] = {{0, 0}, {6, 6}, {7, kNoLook}, {-1, kNoLook}, {99, kNoLook}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.spriteNumber);
    pugi::xml_document doc;
    // The new document needs nothing more than one cell entry here, as ReadGame does not ask for a
    // game that could be resumed.
    MakeNew(doc);
    WriteCell(doc, 4, 4, Tint{0.5f, 0.5f, 0.25f}, c.spriteNumber);
    const StoredGame game = ReadGame(doc, Looks());
    EXPECT_EQ(game.position.filled, geometry::Bit(IndexOf(4, 4)));
    EXPECT_EQ(game.position.looks[static_cast<std::size_t>(IndexOf(4, 4))], c.look);
  }
}

}  // namespace
}  // namespace rules::document
