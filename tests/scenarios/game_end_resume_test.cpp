/*
 * Closes and relaunches the game to see what is resumed from the stored data. A finished game must
 * not come back, whether the window closes during the end, after an earlier save on focus loss, or
 * with a stored bomb that has already run out. A running game must bring back its tray slot by
 * slot, even from data without colours. A launch without a mode leaves it to the stored data
 * whether the game screen opens.
 */
#include <gtest/gtest.h>

#include "game/board/hex.h"
#include "game_harness.h"
#include "session_harness.h"
#include "ui/game_over.h"

namespace app::testing {
namespace {

class GameEndResumeScenario : public SessionHarness {
 protected:
  // Ends the open game the way its mode ends one, after a first placement has scored and
  // been saved into the document.
  void EndTheGame(const std::string& mode) {
    const Cells lone = OnePerLine();
    // The first dot must not take a lone cell, or that cell's lines could be completed by the
    // filling below. If (4,4) is one of them, (4,5) is used.
    const Cell first = lone.count({4, 4}) ? Cell{4, 5} : Cell{4, 4};
    ASSERT_FALSE(lone.count(first));
    PlaceDot(first.first, first.second);
    engine().Advance(0.5);
    if (mode == "hex") {
      // One lone free cell on every line and a free pair: the pair-row piece goes there and
      // the pieces left in the tray fit nowhere.
      Cell pair{-1, -1};
      for (const game::HexData& cell : board().HexList) {
        const Cell right{cell.rowId, cell.columnId + 1};
        // Skips a pair that touches a lone cell, runs off the board or includes a filled cell such
        // as the first dot's.
        if (lone.count({cell.rowId, cell.columnId}) || lone.count(right) || !board().Find(right.first, right.second) ||
            Data(cell.rowId, cell.columnId).isFilled || Data(right.first, right.second).isFilled) {
          continue;
        }
        pair = {cell.rowId, cell.columnId};
        break;
      }
      for (const game::HexData& cell : board().HexList) {
        const Cell at{cell.rowId, cell.columnId};
        if (!lone.count(at) && at != pair && at != Cell{pair.first, pair.second + 1}) Fill(at.first, at.second);
      }
      PutPiece(0, "Piece-Pair-Row");
      PutPiece(1, "Piece-Pair-DownRight");
      PutPiece(2, "Piece-Triangle-Up");
      ASSERT_EQ(Place(0, pair.first, pair.second), DropResult::Placed);
    } else if (mode == "bomb") {
      // A bomb one placement from going off.
      Fill(2, 2);
      // A bomb made by hand needs both its record in the controller and its entry in the document,
      // the way the game itself keeps them. The dot that follows takes its counter from 1 to 0.
      controller().bombPlacingDetails.emplace_back(Data(2, 2), 1);
      document().createBombElement(2, 2, 1);
      PlaceDot(6, 3);
    } else {
      controller().RestartTimer(1);
      // Just past the one second left on the timer.
      engine().Advance(1.1);
    }
  }
};

TEST_F(GameEndResumeScenario, AWindowClosedDuringTheGameOverPresentationIsNotResumed) {
  for (const std::string mode : {"hex", "bomb", "timer"}) {
    SCOPED_TRACE(mode);
    LaunchAndSettle(mode);
    EndTheGame(mode);
    // A game without a score isn't resumed anyway, so the checks after the relaunch mean something
    // only with one.
    ASSERT_GT(controller().Score, 0);
    ASSERT_TRUE(controller().HasGameEnded());
    ASSERT_FALSE(GameOverShown()) << "the reason still shows on the board";
    // Short enough to stay within the presentation, before the game-over screen opens.
    engine().Advance(0.5);
    Quit();
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("TessaroGameData"));

    LaunchAndSettle(std::nullopt);
    EXPECT_FALSE(GameScreenShown()) << "nothing was resumed";
    EXPECT_EQ(controller().Score, 0);
  }
}

TEST_F(GameEndResumeScenario, AGameLeftRunningAfterAFocusSaveIsForgottenOnceItEnds) {
  LaunchAndSettle("hex");
  PlaceDot(8, 4);
  engine().Advance(0.5);
  LoseFocus();
  // Shows that a resumable save existed, so its absence later is due to the game's end.
  ASSERT_FALSE(engine::PlayerPrefs::GetString("TessaroGameData", "").empty());
  // Gives the focus back so that play goes on in the same session after the save.
  engine::PlatformEvent back;
  back.kind = engine::PlatformEvent::Kind::FocusGained;
  static_cast<engine::VirtualBackend&>(engine().backend()).Inject(back);
  engine().Step();
  EndTheGame("hex");
  engine().Advance(0.5);
  Quit();
  LaunchAndSettle(std::nullopt);
  EXPECT_FALSE(GameScreenShown());
}

TEST_F(GameEndResumeScenario, AStoredBombAtZeroOrBelowHasGoneOffAndIsNotResumed) {
  for (const int counter : {0, -2}) {
    SCOPED_TRACE(counter);
    LaunchAndSettle("bomb");
    PlaceDot(4, 4);
    engine().Advance(0.5);
    Fill(2, 2);
    controller().bombPlacingDetails.emplace_back(Data(2, 2), counter);
    document().createBombElement(2, 2, counter);
    LoseFocus();
    // The save is still made with the spent bomb in it; after the relaunch the key must be gone.
    ASSERT_FALSE(engine::PlayerPrefs::GetString("TessaroGameData", "").empty());
    Quit();

    LaunchAndSettle(std::nullopt);
    EXPECT_FALSE(GameScreenShown());
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("TessaroGameData")) << "the ended game is discarded";
  }
}

// Slot by slot: the template's name and the colour the piece shows.
std::vector<std::pair<std::string, int>> TrayLook(const game::HexTrayManager& tray) {
  // An empty slot gives an empty name and -1, so the list has three entries and an index is always
  // a slot.
  std::vector<std::pair<std::string, int>> look;
  for (int k = 0; k < 3; ++k) {
    const engine::GameObject* piece = tray.PieceIn(k);
    const game::Hex* hex = piece ? piece->GetComponent<game::Hex>() : nullptr;
    look.emplace_back(piece ? piece->name : "", hex ? static_cast<int>(hex->thisBlockColorName) : -1);
  }
  return look;
}

TEST_F(GameEndResumeScenario, AResumedTrayKeepsItsPiecesSlotsAndColours) {
  LaunchAndSettle("hex");
  ASSERT_EQ(Place(0, 4, 4), DropResult::Placed);
  engine().Advance(1.0);
  const auto before = TrayLook(tray());
  // Slot 0 is empty when the game is saved, so the comparison after the relaunch also shows that
  // the gap stays where it was.
  ASSERT_EQ(before[0].first, "") << "the used slot waits for the others";
  LoseFocus();
  Quit();

  LaunchAndSettle(std::nullopt);
  ASSERT_TRUE(GameScreenShown());
  EXPECT_EQ(TrayLook(tray()), before);
}

TEST_F(GameEndResumeScenario, AStoredTrayWithoutColoursStillResumesItsPieces) {
  LaunchAndSettle("hex");
  ASSERT_EQ(Place(0, 4, 4), DropResult::Placed);
  engine().Advance(1.0);
  const std::vector<std::string> names = TrayNames();
  LoseFocus();
  std::string stored = engine::PlayerPrefs::GetString("TessaroGameData", "");
  for (std::size_t at = stored.find(" colour=\""); at != std::string::npos; at = stored.find(" colour=\"")) {
    // The searched text is 9 characters long, so at + 9 is where the value starts and the search
    // finds its closing quote. For ' colour="3"' found at 0, the quote is at 10 and 11 characters
    // go, the leading space included.
    stored.erase(at, stored.find('"', at + 9) + 1 - at);
  }
  ASSERT_EQ(stored.find("colour"), std::string::npos);
  engine::PlayerPrefs::SetString("TessaroGameData", stored);
  Quit();
  // Written again after quitting, so that the relaunch reads the stripped text whatever quitting
  // may have stored.
  engine::PlayerPrefs::SetString("TessaroGameData", stored);

  LaunchAndSettle(std::nullopt);
  ASSERT_TRUE(GameScreenShown());
  EXPECT_EQ(TrayNames(), names);
  // Starts at slot 1 because slot 0 was used before the save. Without a stored colour, any valid
  // index will do.
  for (int k = 1; k < 3; ++k) EXPECT_GE(tray().PieceIn(k)->GetComponent<game::Hex>()->ColourIndex(), 0);
}

}  // namespace
}  // namespace app::testing
