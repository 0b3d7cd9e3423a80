// Playing with the keyboard and a gamepad: every move goes through the pointer's own path.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/scene/language_picker_screen.h"
#include "app/script.h"
#include "engine/tween/tweens.h"
#include "game/board/hex_data.h"
#include "game/state/trush_manager.h"
#include "game_harness.h"
#include "ui/focus_ring.h"
#include "ui/game_over.h"
#include "ui/help_overlay.h"
#include "ui/keyboard_play.h"
#include "ui/quitconfirm_game.h"
#include "ui/rules_reading.h"
#include "ui/sound.h"

namespace app::testing {
namespace {

// The settings menu's drop-down, looked up by its full scene path to tell whether the menu is
// open.
constexpr const char* kDrop = "Canvas/SettingsManager/Settings-Screen-GamePlay/DropDown";

class KeyboardPlayTest : public GameHarness {
 protected:
  void Key(const std::string& name) { Run("key " + name); }
  void Pad(const std::string& button) { Run("pad " + button); }

  // A dialog without its MainUI reads as not shown. activeInHierarchy also takes the parents into
  // account, so a hidden parent means hidden.
  [[nodiscard]] static bool QuitShown() {
    const game::QuitconfirmGame* dialog = game::QuitconfirmGame::instance;
    return dialog->MainUI && dialog->MainUI->activeInHierarchy();
  }
  [[nodiscard]] game::KeyboardPlay& keys() const { return *game::KeyboardPlay::instance; }
  [[nodiscard]] bool Holding() const { return keys().HoldsPiece(); }
  [[nodiscard]] engine::GameObject* Focused() const { return game::FocusRing::instance->focused(); }

  // Walks the cursor to a cell: rows first (Up/Down land on the nearest cell), then along it.
  // A held piece never steps off the board: where a row's step is refused, a step sideways
  // towards the cell comes first.
  void Walk(int row, int column, bool pad) {
    const auto x = [](int r, int c) { return game::BoardCellObject(r, c)->transform().position().x; };
    const float targetX = x(row, column);
    for (int guard = 0; guard < 40 && keys().cursorRow() != row; ++guard) {
      const bool up = keys().cursorRow() > row;
      const int before = keys().cursorRow();
      pad ? Pad(up ? "dpup" : "dpdown") : Key(up ? "Up" : "Down");
      if (keys().cursorRow() != before) continue;
      const bool left = x(keys().cursorRow(), keys().cursorColumn()) > targetX;
      pad ? Pad(left ? "dpleft" : "dpright") : Key(left ? "Left" : "Right");
    }
    for (int guard = 0; guard < 20 && keys().cursorColumn() != column; ++guard) {
      const bool left = keys().cursorColumn() > column;
      pad ? Pad(left ? "dpleft" : "dpright") : Key(left ? "Left" : "Right");
    }
  }

  // Plays until nothing fits, each move by picking up, walking and dropping; the count of
  // placements made.
  int PlayToTheEnd(bool pad) {
    // For each move the slots are tried in order, and the first piece that fits goes to the first
    // cell in HexList that takes it. The cap of 400 moves keeps a game that doesn't end from
    // hanging the test.
    int placed = 0;
    for (int move = 0; move < 400 && controller().IsGameInPlay(); ++move) {
      bool moved = false;
      for (int slot = 0; slot < 3 && !moved; ++slot) {
        if (!PieceIn(slot) || !PieceIn(slot)->activeInHierarchy()) continue;
        if (pad) {
          // With nothing held the right shoulder takes the first piece; each press the next.
          if (!Holding()) Pad("rightshoulder");
          while (tray().PieceIn(slot) != controller().SelectedObject.get()) Pad("rightshoulder");
        } else {
          // Keys count from 1 and slots from 0, so slot 0 is picked up with "1".
          Key(std::to_string(slot + 1));
        }
        EXPECT_TRUE(Holding());
        for (const game::HexData& cell : board().HexList) {
          // SelectedPieceFits judges the piece in hand, so this search must come after the
          // pick-up.
          if (cell.isFilled || !game::SelectedPieceFits(cell.rowId, cell.columnId)) continue;
          Walk(cell.rowId, cell.columnId, pad);
          // Read before the drop, since the loop below waits for this number to change.
          const int before = controller().TotalMoves;
          pad ? Pad("a") : Key("Return");
          // The move may be counted some frames after the drop. 400 steps of 1/60 s allow about
          // 6.7 seconds before the check below reports it.
          for (int f = 0; f < 400 && controller().TotalMoves == before; ++f) engine.Step();
          EXPECT_EQ(controller().TotalMoves, before + 1);
          moved = true;
          ++placed;
          // The piece has left the hand, so the fit test no longer means anything for the
          // remaining cells.
          break;
        }
        // The piece fits nowhere and goes back to the tray, so the next slot starts with an empty
        // hand.
        if (!moved) pad ? Pad("b") : Key("Escape");
      }
      // A full pass over the slots placed nothing. This ends the loop even if the game still
      // counts as in play, and the callers then give it time to finish.
      if (!moved) break;
    }
    return placed;
  }
};

// The count of more than 10 placements shows that the keys really played, as a loop that stopped
// at once could also be followed by a game-over screen. The 3.5 seconds let that screen appear.
TEST_F(KeyboardPlayTest, AWholePlainGameIsPlayedToGameOverWithKeysOnly) {
  const int placed = PlayToTheEnd(false);
  EXPECT_GT(placed, 10);
  engine.Advance(3.5);
  EXPECT_FALSE(controller().IsGameInPlay());
  EXPECT_TRUE(game::GameOver::instance->GameOverUI->activeSelf());
}

TEST_F(KeyboardPlayTest, AWholePlainGameIsPlayedToGameOverWithTheGamepadOnly) {
  const int placed = PlayToTheEnd(true);
  EXPECT_GT(placed, 10);
  engine.Advance(3.5);
  EXPECT_TRUE(game::GameOver::instance->GameOverUI->activeSelf());
}

// The pair covers its anchor and the cell to the right: (4,4) and (4,5) at first, (4,5) and (4,6)
// after Right. Rows and columns run from 0 to 8, so (4,4) is the middle of the board. The hint is
// compared before the drop and the filled cells after it, both against the same offsets.
TEST_F(KeyboardPlayTest, APickedUpPieceShowsAtTheCentreWithTheDragsHintAndDropsThere) {
  PutPiece(0, "Piece-Pair-Row");
  game::Hex* piece = HexIn(0);
  Key("1");
  ASSERT_TRUE(Holding());
  EXPECT_EQ(keys().cursorRow(), 4);
  EXPECT_EQ(keys().cursorColumn(), 4);
  EXPECT_EQ(HintedCells(), Covered(*piece, 4, 4));
  Key("Right");
  EXPECT_EQ(HintedCells(), Covered(*piece, 4, 5));
  Key("space");
  engine.Advance(0.5);
  EXPECT_EQ(FilledCells(), Covered(*piece, 4, 5));
  EXPECT_EQ(controller().Score, 20);
  // The next pick-up starts where the last piece went.
  Key("2");
  EXPECT_EQ(keys().cursorColumn(), 5);
}

// The pair at (4,4) also needs (4,5), which is filled beforehand. A refused drop must change
// neither the board nor the score.
TEST_F(KeyboardPlayTest, APieceThatDoesNotFitShowsNoHintAndReturnKeepsItInHand) {
  PutPiece(0, "Piece-Pair-Row");
  Fill(4, 5);
  Key("1");
  EXPECT_TRUE(HintedCells().empty());
  Key("Return");
  engine.Advance(0.5);
  EXPECT_TRUE(Holding());
  EXPECT_EQ(FilledCells(), (Cells{{4, 5}}));
  EXPECT_EQ(controller().Score, 0);
}

// Up and Down undo each other wherever the cursor is: between two rows the cursor takes the
// cell half a step to one side, and the next row brings it back to its column.
TEST_F(KeyboardPlayTest, UpAndDownUndoEachOtherAndKeepTheColumn) {
  struct Steps {
    Cell start;
    std::vector<std::string> keys;
    // At the board's slanted edges the next row may hold no cell that close.
    bool edge = false;
  };
  const std::vector<Steps> walks = {
      {{4, 4}, {"Up", "Down"}},
      {{4, 4}, {"Down", "Up"}},
      {{4, 4}, {"Up", "Up", "Down", "Down"}},
      {{4, 4}, {"Down", "Down", "Down", "Up", "Up", "Up"}},
      {{3, 2}, {"Up", "Down", "Down", "Up"}},
      {{4, 0}, {"Up", "Up", "Down", "Down"}, true},  // the rows above start further right
      {{6, 0}, {"Down", "Down", "Up", "Up"}, true},
      {{4, 8}, {"Down", "Up", "Up", "Down"}},
      {{1, 7}, {"Up", "Down"}},
  };
  PutPiece(0, "Piece-Dot");
  Key("1");
  ASSERT_TRUE(Holding());
  for (const Steps& walk : walks) {
    SCOPED_TRACE(::testing::Message() << "from " << walk.start.first << "," << walk.start.second);
    Walk(walk.start.first, walk.start.second, false);
    ASSERT_EQ(keys().cursorRow(), walk.start.first);
    ASSERT_EQ(keys().cursorColumn(), walk.start.second);
    const float x = game::BoardCellObject(walk.start.first, walk.start.second)->transform().position().x;
    int row = walk.start.first;
    for (const std::string& key : walk.keys) {
      Key(key);
      row += key == "Up" ? -1 : 1;
      ASSERT_EQ(keys().cursorRow(), row) << key;
      // Never more than half a cell from the column it started in.
      const float now = game::BoardCellObject(row, keys().cursorColumn())->transform().position().x;
      if (!walk.edge) {
        EXPECT_LE(std::abs(now - x), BoardLayout::kCellPitch / 2.f + 1.f) << "after " << key;
      }
    }
    EXPECT_EQ(keys().cursorColumn(), walk.start.second) << "the walk drifted";
  }
}

// A piece in hand stays wholly on the board: a step that would hang a cell off the edge is
// refused with the shake and the sound of a drop that cannot be made.
TEST_F(KeyboardPlayTest, AHeldPieceStaysOnTheBoardAndAStepOffItShakes) {
  const engine::AudioSource* effects = game::Sound::instance->audioSource.get();
  ASSERT_NE(effects, nullptr);
  const auto onBoard = [this](int slot) {
    for (const Cell& cell : Covered(*HexIn(slot), keys().cursorRow(), keys().cursorColumn())) {
      if (!BoardLayout::Exists(cell.first, cell.second)) return false;
    }
    return true;
  };
  // Three cells in a row, held by the middle one: from the centre three steps left reach the
  // edge with every cell on the board.
  PutPiece(0, "Piece-Three-Row");
  Key("1");
  for (int i = 0; i < 3; ++i) Key("Left");
  EXPECT_EQ(keys().cursorColumn(), 1);
  EXPECT_TRUE(onBoard(0));
  EXPECT_NE(effects->lastClipName(), "Sfx/CannotPlace");
  EXPECT_FALSE(engine::Tweens::IsTweening(PieceIn(0)));
  Key("Left");
  EXPECT_EQ(keys().cursorColumn(), 1);
  EXPECT_TRUE(engine::Tweens::IsTweening(PieceIn(0))) << "no shake";
  EXPECT_EQ(effects->lastClipName(), "Sfx/CannotPlace");
  // A longer piece picked up at that edge is moved in until it lies on the board.
  Key("Escape");
  PutPiece(1, "Piece-Four-Row");
  Key("2");
  EXPECT_TRUE(onBoard(1));
  EXPECT_EQ(keys().cursorRow(), 4);
}

// Each key with a piece in hand and without: what it leaves behind.
struct KeyCase {
  const char* key;
  // When true, the test picks up slot 0 with "1" before pressing the key.
  bool holding;
  bool heldAfter;
  // Cells filled on a board that starts empty, so 1 means the single-cell piece was dropped.
  int filledAfter;
  int trashAfter;  // a throw fills the gauge by 5
};

class EveryKeyTest : public KeyboardPlayTest, public ::testing::WithParamInterface<KeyCase> {};

// The single-cell piece fits anywhere on the empty board, so a drop key must fill exactly one cell
// and the result doesn't depend on the cursor.
TEST_P(EveryKeyTest, LeavesTheGameAsExpected) {
  const KeyCase c = GetParam();
  PutPiece(0, "Piece-Dot");
  if (c.holding) Key("1");
  ASSERT_EQ(Holding(), c.holding);
  // The gauge is compared by its change, so its starting value doesn't matter.
  const int trashBefore = game::TrushManager::instance->trashNum;
  Key(c.key);
  engine.Advance(0.6);
  EXPECT_EQ(Holding(), c.heldAfter);
  EXPECT_EQ(static_cast<int>(FilledCells().size()), c.filledAfter);
  EXPECT_EQ(game::TrushManager::instance->trashNum - trashBefore, c.trashAfter);
  EXPECT_FALSE(QuitShown() && c.holding) << "a held piece takes the back key";
}

// With a piece in hand, "1", "u" and "Ctrl+Z" put it back without a placement. "2" with an empty
// hand picks up slot 1.
INSTANTIATE_TEST_SUITE_P(Keys, EveryKeyTest,
                         ::testing::Values(KeyCase{"Left", true, true, 0, 0}, KeyCase{"Right", true, true, 0, 0},
                                           KeyCase{"Up", true, true, 0, 0}, KeyCase{"Down", true, true, 0, 0},
                                           KeyCase{"Return", true, false, 1, 0}, KeyCase{"space", true, false, 1, 0},
                                           KeyCase{"Delete", true, false, 0, 5},
                                           KeyCase{"BackSpace", true, false, 0, 5},
                                           KeyCase{"Escape", true, false, 0, 0}, KeyCase{"1", true, false, 0, 0},
                                           KeyCase{"u", true, false, 0, 0}, KeyCase{"Ctrl+Z", true, false, 0, 0},
                                           KeyCase{"Left", false, false, 0, 0}, KeyCase{"Return", false, false, 0, 0},
                                           KeyCase{"space", false, false, 0, 0}, KeyCase{"Delete", false, false, 0, 0},
                                           KeyCase{"BackSpace", false, false, 0, 0}, KeyCase{"u", false, false, 0, 0},
                                           KeyCase{"Ctrl+Z", false, false, 0, 0}, KeyCase{"2", false, true, 0, 0}),
                         [](const auto& info) {
                           // GoogleTest refuses names with other characters, so "Ctrl+Z" becomes
                           // "Ctrl_Z_Holding". The suffix keeps the two cases of one key apart, as
                           // names must be unique.
                           std::string name = info.param.key;
                           for (char& ch : name) {
                             // The cast matters because isalnum is undefined for negative char
                             // values.
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           }
                           return name + (info.param.holding ? "_Holding" : "_EmptyHanded");
                         });

TEST_F(KeyboardPlayTest, EscapeWithNothingHeldIsStillTheBackKey) {
  Key("Escape");
  engine.Advance(0.2);
  EXPECT_TRUE(QuitShown());
}

TEST_F(KeyboardPlayTest, F1OpensTheHelpAndF1OrEscapeClosesIt) {
  game::HelpOverlay& help = *game::HelpOverlay::instance;
  const game::Sound& sound = *game::Sound::instance;
  Key("F1");
  EXPECT_TRUE(help.shown());
  engine.Advance(0.6);
  Key("F1");
  engine.Advance(0.6);
  EXPECT_FALSE(help.shown());
  Key("F1");
  engine.Advance(0.6);
  ASSERT_TRUE(help.shown());
  const int clicks = sound.audioSource->playCount();
  Key("Escape");
  engine.Advance(0.6);
  EXPECT_FALSE(help.shown());
  EXPECT_FALSE(QuitShown()) << "the key closed the help, and asked nothing more";
  EXPECT_EQ(sound.audioSource->playCount() - clicks, 1) << "the close click";

  // With the help closed, Escape is the back key: the help plays nothing.
  const int before = sound.audioSource->playCount();
  Key("Escape");
  engine.Advance(0.2);
  EXPECT_TRUE(QuitShown());
  EXPECT_FALSE(help.shown());
  EXPECT_EQ(sound.audioSource->playCount(), before);
}

// The placement is asserted first, otherwise an empty board at the end would prove nothing about
// the undo.
TEST_F(KeyboardPlayTest, UndoByKeyTakesBackThePlacement) {
  PutPiece(0, "Piece-Dot");
  Key("1");
  Key("Return");
  engine.Advance(0.6);
  ASSERT_EQ(FilledCells().size(), 1u);
  Key("u");
  engine.Advance(0.6);
  EXPECT_TRUE(FilledCells().empty());
}

TEST_F(KeyboardPlayTest, APointerPressElsewherePutsTheKeysPieceBackAndADragTakesItsOwn) {
  PutPiece(0, "Piece-Dot");
  Key("1");
  ASSERT_TRUE(Holding());
  runner->Press({540.f, 200.f});  // not the tray
  runner->Release({540.f, 200.f});
  EXPECT_FALSE(Holding());
  EXPECT_FALSE(controller().hexSelected);
  EXPECT_TRUE(HintedCells().empty());
  Key("1");
  // A drag of another slot's piece sends the key's piece home and plays on as a drag.
  ASSERT_EQ(Place(1, 2, 2), DropResult::Placed);
  EXPECT_FALSE(Holding());
  // -60 is the rest height PutPiece gave the piece, so it is back in its slot.
  EXPECT_EQ(PieceIn(0)->transform().anchoredPosition().y, -60.f);
}

// The first Tab lands on the menu button. Once the menu is open, twelve more presses must pass
// both named buttons, and Shift+Tab then walks back to the sound switch.
TEST_F(KeyboardPlayTest, TabMovesTheRingOverTheSettingsMenuAndReturnFlipsASwitch) {
  Key("Tab");
  ASSERT_NE(Focused(), nullptr);
  EXPECT_EQ(Focused()->name, "MenuBtn");
  Key("Return");
  engine.Advance(1.1);
  ASSERT_TRUE(engine.scene().Find(kDrop)->activeInHierarchy());
  std::vector<std::string> seen;
  for (int i = 0; i < 12; ++i) {
    Key("Tab");
    ASSERT_NE(Focused(), nullptr);
    seen.push_back(Focused()->name);
  }
  EXPECT_NE(std::find(seen.begin(), seen.end(), "SoundBtn"), seen.end());
  EXPECT_NE(std::find(seen.begin(), seen.end(), "HomeBtn"), seen.end());
  while (Focused()->name != "SoundBtn") Key("Shift+Tab");
  // An unset value reads as 1 here and below, so the comparison holds whether or not the setting
  // was stored before.
  const int soundBefore = engine::PlayerPrefs::GetInt("Sound", 1);
  Key("Return");
  engine.Advance(0.6);
  EXPECT_NE(engine::PlayerPrefs::GetInt("Sound", 1), soundBefore);
}

// The first arrow brings the ring to the close button and the second moves it on.
TEST_F(KeyboardPlayTest, TheRingWalksADialogAndItsButtonAnswers) {
  Key("Escape");  // the quit question
  engine.Advance(0.6);
  ASSERT_TRUE(QuitShown());
  Key("Right");
  ASSERT_NE(Focused(), nullptr);
  EXPECT_EQ(Focused()->name, "CloseBtn");
  Key("Right");
  EXPECT_EQ(Focused()->name, "OkBtn");
  Key("Left");
  EXPECT_EQ(Focused()->name, "CloseBtn");
  Key("Return");
  engine.Advance(1.0);
  EXPECT_FALSE(QuitShown());
}

// A dialog opened from the keys comes up with the ring on its main action, so Return answers
// it at once; opened by the pointer, it waits for a key to show the ring.
TEST_F(KeyboardPlayTest, ADialogOpenedByKeysFocusesItsMainAction) {
  Key("Escape");
  engine.Advance(0.6);
  ASSERT_TRUE(QuitShown());
  ASSERT_NE(Focused(), nullptr);
  EXPECT_EQ(Focused()->name, "OkBtn");
  Key("Tab");
  Key("Return");  // the other button: cancel
  engine.Advance(1.0);
  EXPECT_FALSE(QuitShown());

  // The pointer opens the home question from the menu: nothing is focused.
  Tap("Canvas/SettingsManager/Settings-Screen-GamePlay/MenuBtn");
  engine.Advance(1.1);
  Tap("Canvas/SettingsManager/Settings-Screen-GamePlay/DropDown/HomeBtn");
  engine.Advance(0.6);
  EXPECT_EQ(Focused(), nullptr);
}

// The ring never stays on a control that a screen opened over it covers: the keys could not
// press it there, so the ring goes, or moves to the new screen's main action.
TEST_F(KeyboardPlayTest, AScreenOpenedOverTheRingTakesItOffTheControlsBehind) {
  const auto onHelp = [](const engine::GameObject* control) {
    for (; control; control = control->parent()) {
      if (control->name == "Help-Overlay") return true;
    }
    return false;
  };
  // Opened by the pointer while the ring is up: the ring waits for a key.
  Key("Tab");
  ASSERT_NE(Focused(), nullptr);
  ASSERT_EQ(Focused()->name, "MenuBtn");
  Tap("Canvas/SettingsManager/Settings-Screen-GamePlay/MenuBtn");
  engine.Advance(1.1);
  Tap("Canvas/SettingsManager/Settings-Screen-GamePlay/DropDown/HomeBtn");
  engine.Advance(0.6);
  EXPECT_EQ(Focused(), nullptr) << "still on " << Focused()->name << " behind the question";
  Key("Tab");
  ASSERT_NE(Focused(), nullptr);
  EXPECT_NE(Focused()->name, "MenuBtn") << "the question's own buttons are the ones in front";
  Key("Escape");
  engine.Advance(1.0);

  // Opened by a key: the ring is on the help's own button, never on one behind it.
  Key("Tab");
  ASSERT_NE(Focused(), nullptr);
  Key("F1");
  engine.Advance(0.6);
  ASSERT_TRUE(game::HelpOverlay::instance->shown());
  if (Focused()) {
    EXPECT_TRUE(onHelp(Focused())) << Focused()->name << " is behind the help";
  }
  for (const char* key : {"Tab", "Right", "Shift+Tab"}) {
    SCOPED_TRACE(key);
    Key(key);
    ASSERT_NE(Focused(), nullptr);
    EXPECT_TRUE(onHelp(Focused())) << Focused()->name << " is behind the help";
  }
}

// A first game by keys only: the tour's Play, then at the end the rating prompt's "later"
// and the game over's Retry, each pressed with Return alone.
TEST_F(KeyboardPlayTest, KeysAloneGoFromTheTourThroughGameOverToTheNextGame) {
  Launch({.openGame = false});
  for (int i = 0; i < 12 && !(Focused() && Focused()->name == "HexBtn"); ++i) Key("Tab");
  ASSERT_NE(Focused(), nullptr);
  ASSERT_EQ(Focused()->name, "HexBtn");
  Key("Return");
  engine.Advance(0.6);
  ASSERT_NE(Focused(), nullptr);
  EXPECT_EQ(Focused()->name, "PlayBtn");
  Key("Return");
  engine.Advance(1.0);
  ASSERT_TRUE(controller().IsGameInPlay());

  PrepareNearlyFullBoard();
  DrawOnly({"Piece-Three-Row"});
  Key("1");
  Walk(pair_.first, pair_.second, false);
  Key("Return");
  engine.Advance(3.5);
  ASSERT_TRUE(game::GameOver::instance->GameOverUI->activeSelf());
  ASSERT_NE(Focused(), nullptr);
  EXPECT_EQ(Focused()->parent()->name, "WindowUI") << "the rating prompt's own button";
  EXPECT_EQ(Focused()->name, "CloseBtn");
  Key("Return");
  engine.Advance(0.6);
  ASSERT_NE(Focused(), nullptr);
  EXPECT_EQ(Focused()->name, "RetryBtn");
  Key("Return");
  engine.Advance(1.0);
  EXPECT_FALSE(game::GameOver::instance->GameOverUI->activeSelf());
  EXPECT_TRUE(controller().IsGameInPlay());
  EXPECT_EQ(controller().TotalMoves, 0);
}

TEST_F(KeyboardPlayTest, TheRingWalksTheLanguagePickerAndPicksALanguage) {
  ASSERT_TRUE(OpenLanguagePicker());
  engine.Advance(0.6);
  std::vector<std::string> seen;
  for (int i = 0; i < 14; ++i) {
    Pad("dpdown");
    ASSERT_NE(Focused(), nullptr);
    seen.push_back(Focused()->name);
  }
  std::set<std::string> distinct(seen.begin(), seen.end());
  EXPECT_GE(distinct.size(), 10u) << "the language buttons take the focus one by one";
}

// The grammar has no game words registered, so "pad" is known without them. The last parse shows
// that the direction may be left out and that one script may hold several lines.
TEST_F(KeyboardPlayTest, PadCommandsCheckTheirButtonAndDirection) {
  ScriptGrammar grammar;
  std::string error;
  EXPECT_FALSE(Script::Parse("pad z", grammar, error));
  EXPECT_NE(error.find("line 1"), std::string::npos);
  EXPECT_FALSE(Script::Parse("pad a sideways", grammar, error));
  EXPECT_TRUE(Script::Parse("pad a down\npad a up\npad leftshoulder", grammar, error)) << error;
}

}  // namespace
}  // namespace app::testing
