/*
 * Plays the board the way a player does: pieces are put into tray slots, picked up, hovered over
 * cells and released, and the tests then look at cells, score, sounds, pools, snapshots and the
 * end of the game. Time is virtual, so what runs over several frames, such as a clearing, the
 * score counting up or the game over presentation, moves on only when a test steps the engine.
 * Checks made before such a step see the state right after the drop, and checks after it see the
 * outcome. Cells are written as (row, column) pairs.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "../../common/scene_game_test.h"
#include "app/assets/asset_names.h"
#include "engine/core/time.h"
#include "game/common/localized_text.h"
#include "game/state/game_document.h"

namespace game::testing {
namespace {

using Cells = std::vector<std::pair<int, int>>;

// Used where only the set of cells matters. The clearing tests compare unsorted lists, because
// there the order is the point.
Cells Sorted(Cells cells) {
  std::sort(cells.begin(), cells.end());
  return cells;
}

class GamePlayTest : public SceneGameTest {
 protected:
  // Every test starts from a newly started game.
  void SetUp() override { StartGame(); }

  /// Steps in small frames until the placement's clearing is over, noting when each watched
  /// cell turned empty (virtual seconds).
  std::vector<std::pair<std::pair<int, int>, double>> WatchClearing(const Cells& watched, double seconds) {
    // Holds the cells in the order they were seen to empty. Cells that empty within one step come
    // out in the order of `watched`, so a step must stay shorter than the wait between two cells.
    std::vector<std::pair<std::pair<int, int>, double>> cleared;
    int lastScore = controller->Score;
    // Every watched cell counts as filled: the dropped piece fills its own cell in the frame
    // that clears the first one, so the first look comes after that frame.
    std::map<std::pair<int, int>, bool> wasFilled;
    for (const auto& cell : watched) wasFilled[cell] = true;
    auto note = [&] {
      for (const auto& cell : watched) {
        // A cell is noted once, since its flag then stays false; a second visit to the same cell
        // leaves no trace here. The watched cells must exist on the board, as their data is read
        // without a check.
        if (wasFilled[cell] && !Data(cell.first, cell.second)->isFilled) {
          wasFilled[cell] = false;
          cleared.emplace_back(cell, engine::Time::preciseTime);
        }
      }
      // Only the latest change is kept. The points for the drop itself are overwritten once the
      // points for the lines arrive.
      if (controller->Score != lastScore) {
        lastScore = controller->Score;
        scoreChangedAt = engine::Time::preciseTime;
      }
    };
    // Five steps fit into the 0.025 s between two cells, so each cell is seen emptying in a step
    // of its own.
    for (double t = 0; t < seconds; t += 0.005) {
      engine.Step(0.005);
      note();
    }
    return cleared;
  }

  /// When the score last changed during `WatchClearing`.
  double scoreChangedAt = 0;
};

TEST_F(GamePlayTest, HintShowsExactlyThePieceCellsAtHalfOpacityOrNothing) {
  PutPiece(0, kTriangle);  // (0,0), (0,1), (1,0)
  Fill(5, 4);
  const Hex* piece = PieceIn(0)->GetComponent<Hex>();
  struct Case {
    int row, column;
    Cells hinted;
  };
  // The piece covers the anchor, the cell to its right and the cell below it in the same column,
  // so anchor (2, 3) hints (2, 4) and (3, 3) as well. One missing or filled cell is enough for no
  // hint at all, not even on the cells that are free.
  const Case cases[] = {
      {2, 3, {{2, 3}, {2, 4}, {3, 3}}},
      {0, 8, {}},  // (0, 9) is off the board
      {4, 4, {}},  // (5, 4) is filled
      {8, 4, {}},  // the row below the last one does not exist
      {7, 2, {{7, 2}, {7, 3}, {8, 2}}},
  };
  PickUp(0);
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "anchor " << c.row << "," << c.column);
    HoverOver(c.row, c.column);
    EXPECT_EQ(Sorted(HintedCells()), Sorted(c.hinted));
    for (const auto& [r, col] : c.hinted) {
      const engine::Color tint = CellImage(r, col)->color;
      EXPECT_FLOAT_EQ(tint.r, piece->ObjectDetails.hexColor.r);
      EXPECT_FLOAT_EQ(tint.g, piece->ObjectDetails.hexColor.g);
      EXPECT_FLOAT_EQ(tint.b, piece->ObjectDetails.hexColor.b);
    }
  }
  // Off the board the hint goes and every cell shows its empty tint again (the filled one keeps its look).
  HoverAt(Away());
  EXPECT_TRUE(HintedCells().empty());
  EXPECT_TRUE(engine::ColorsEqual(CellImage(7, 2)->color, DarkEmpty()));
  EXPECT_FALSE(engine::ColorsEqual(CellImage(5, 4)->color, DarkEmpty()));
}

TEST_F(GamePlayTest, HintIsRecomputedOnlyWhenTheMarkerReachesAnotherCell) {
  PutPiece(0, kPairRow);
  PickUpAndHover(0, 4, 4);
  EXPECT_EQ(Sorted(HintedCells()), (Cells{{4, 4}, {4, 5}}));
  // Within the same cell nothing is recomputed, even though the board changed meanwhile.
  Data(4, 5)->isFilled = true;
  HoverAt(CellCenter(4, 4) + engine::Vector2{12.f, 6.f});
  EXPECT_EQ(Sorted(HintedCells()), (Cells{{4, 4}, {4, 5}}));
  // Emptied again before the marker comes back, so that the missing hint below can only come from
  // (4, 4) being the cell probed last, and not from a filled neighbour.
  Data(4, 5)->isFilled = false;

  // Leaving the board removes the hint; coming back to the cell probed last shows none.
  HoverAt(Away());
  EXPECT_TRUE(HintedCells().empty());
  HoverOver(4, 4);
  EXPECT_TRUE(HintedCells().empty());

  // Also in a new drag, until another cell is probed.
  ReleaseAt(Away());
  PickUpAndHover(0, 4, 4);
  EXPECT_TRUE(HintedCells().empty());
  HoverOver(3, 4);
  EXPECT_EQ(Sorted(HintedCells()), (Cells{{3, 4}, {3, 5}}));
  ReleaseAt(Away());
}

TEST_F(GamePlayTest, DropFillsExactlyTheCoveredCellsAndScoresTenPerCell) {
  controller->upcomingHexFillMode = UpcomingHexFillModeHex::AddNewOnAllEmpty;  // the piece stays pooled
  engine::GameObject* piece = PutPiece(1, kTriangle);
  engine.Step();  // the piece starts and takes its colour's look
  const Hex* hex = piece->GetComponent<Hex>();
  // The look is copied before the drop, so that the cells are compared with what the piece showed
  // while it was still in the tray.
  const engine::Color tint = hex->ObjectDetails.hexSpriteColor;
  const engine::SpritePtr sprite = hex->ObjectDetails.hexSprite;
  ASSERT_NE(sprite, nullptr);

  Drop(1, 2, 3);
  EXPECT_EQ(Sorted(FilledCells()), (Cells{{2, 3}, {2, 4}, {3, 3}}));
  for (const auto& [r, c] : FilledCells()) {
    EXPECT_TRUE(engine::ColorsEqual(CellImage(r, c)->color, tint)) << r << "," << c;
    EXPECT_EQ(CellImage(r, c)->sprite, sprite);
  }
  EXPECT_EQ(controller->Score, 30);
  EXPECT_FALSE(controller->hexSelected);
  EXPECT_NE(controller->SelectedObject.get(), piece) << "the out-of-moves check tried the tray pieces after it";
  EXPECT_EQ(piece->parent(), recover->HexsPool.get()) << "the placed piece waits in the pool";
  EXPECT_FALSE(piece->activeSelf());
  EXPECT_EQ(source->lastClipName(), app::asset_names::kPlace);
  // The score itself is final right after the drop, but its text counts up over several frames and
  // needs this time to reach 30.
  Settle(1.0);
  EXPECT_EQ(scoreText->text, "30");
  EXPECT_EQ(controller->TotalMoves, 1);
}

TEST_F(GamePlayTest, RejectedDropReturnsThePieceToItsSlotAndKeepsItSelected) {
  engine::GameObject* piece = PutPiece(0, kTriangle);
  Fill(3, 3);
  struct Case {
    const char* what;
    engine::Vector2 release;
  };
  // The same piece goes through all three cases, so each one also shows that the rejection before
  // it left the piece ready to be picked up. The triangle at (2, 3) reaches down to the filled (3,
  // 3); at (8, 4) it would need cells past the last row.
  const Case cases[] = {
      {"a covered cell is filled", CellCenter(2, 3)},
      {"a covered cell is off the board", CellCenter(8, 4)},
      {"not over the board", Away()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PickUp(0);
    HoverAt(c.release);
    ReleaseAt(c.release);
    EXPECT_EQ(FilledCells(), (Cells{{3, 3}}));
    EXPECT_EQ(piece->parent(), Slot(0));
    // The scale and offset of a piece resting in its slot. The cells inside it go back to their
    // own original scale as well.
    EXPECT_EQ(piece->transform().localScale(), (engine::Vector3{0.6f, 0.6f, 1.f}));
    EXPECT_EQ(piece->transform().anchoredPosition(), (engine::Vector2{0.f, -60.f}));
    EXPECT_EQ(piece->GetComponent<Hex>()->MainSet->transform().localScale(),
              piece->GetComponent<Hex>()->OrigionalScale);
    // Unlike after an accepted drop, which clears this flag, the piece stays selected.
    EXPECT_TRUE(controller->hexSelected);
    EXPECT_EQ(controller->SelectedObject.get(), piece);
    EXPECT_EQ(controller->Score, 0);
  }
}

// The single covers just the cell under it, so the filled cell tells directly which probe was
// used: going by the hint would fill (4, 4).
TEST_F(GamePlayTest, DropIsJudgedByTheProbeAtReleaseNotByTheLastHint) {
  PutPiece(0, kDot);
  PickUpAndHover(0, 4, 4);
  EXPECT_EQ(HintedCells(), (Cells{{4, 4}}));
  // Move and release in one frame away from the hinted cell, over another free cell.
  ReleaseAt(CellCenter(6, 2));
  EXPECT_EQ(FilledCells(), (Cells{{6, 2}}));
}

TEST_F(GamePlayTest, OneFullRowClearsInColumnOrderEveryQuarterFiftiethOfASecond) {
  for (int c = 4; c <= 7; ++c) Fill(0, c);
  PutPiece(0, kDot);
  PickUpAndHover(0, 0, 8);
  // The release is only queued below and is handled in the first 0.005 s step of WatchClearing,
  // and the first cell empties in that same step.
  const double drop = engine::Time::preciseTime + 0.005;
  InjectReleaseAt(CellCenter(0, 8));
  const auto cleared = WatchClearing({{0, 4}, {0, 5}, {0, 6}, {0, 7}, {0, 8}}, 0.3);
  ASSERT_EQ(cleared.size(), 5u);
  for (std::size_t i = 0; i < cleared.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(cleared[i].first, (std::pair<int, int>{0, 4 + static_cast<int>(i)}));
    // With 0.025 s per cell, the first of the five cells empties at the drop and the last 0.1 s
    // later.
    EXPECT_NEAR(cleared[i].second, drop + 0.025 * static_cast<double>(i), 1e-6);
  }
  Settle();
  // Ten points for the one cell placed and a hundred for the single line.
  EXPECT_EQ(controller->Score, 10 + 100);
  EXPECT_EQ(scoreText->text, "110");
  EXPECT_TRUE(FilledCells().empty());
  for (int c = 4; c <= 8; ++c) {
    EXPECT_TRUE(engine::ColorsEqual(CellImage(0, c)->color, DarkEmpty()));
    EXPECT_EQ(CellImage(0, c)->sprite, emptySprite);
  }
}

TEST_F(GamePlayTest, TwoCrossingLinesScoreThreeHundredAndTheSharedCellIsVisitedTwice) {
  // Row 0 and the column-8 line (rows 0 to 4) meet in (0, 8).
  for (int c = 4; c <= 7; ++c) Fill(0, c);
  // Starts at row 1 because (0, 8), shared by both lines, is left free for the single that
  // completes them together.
  for (int r = 1; r <= 4; ++r) Fill(r, 8);
  PutPiece(0, kDot);
  const int playsBefore = source->playCount();
  PickUpAndHover(0, 0, 8);
  InjectReleaseAt(CellCenter(0, 8));
  const auto cleared = WatchClearing({{0, 4}, {0, 5}, {0, 6}, {0, 7}, {0, 8}, {1, 8}, {2, 8}, {3, 8}, {4, 8}}, 0.4);
  // The column line is found first; the shared cell is cleared with it.
  const Cells order{{0, 8}, {1, 8}, {2, 8}, {3, 8}, {4, 8}, {0, 4}, {0, 5}, {0, 6}, {0, 7}};
  // Nine entries for ten visits: when the row line comes to (0, 8), the cell is already empty and
  // is not noted again.
  ASSERT_EQ(cleared.size(), order.size());
  for (std::size_t i = 0; i < order.size(); ++i) EXPECT_EQ(cleared[i].first, order[i]) << i;
  // Ten visits: the lines are scored after the tenth wait, 0.25 s after the first cell.
  EXPECT_NEAR(scoreChangedAt - cleared[0].second, 0.25, 1e-6);
  Settle();
  // Two lines at once give 300, more than twice the 100 of a single line.
  EXPECT_EQ(controller->Score, 10 + 300);
  // Place, line, and ten blasts: the shared cell is blasted on both visits.
  EXPECT_EQ(source->playCount() - playsBefore, 1 + 1 + 10);
  // The revisit made a copy of the cell's empty look.
  EXPECT_NE(Recover::FindInPool(recover->HexsAnimePool.get(), emptySprite->name), nullptr);
}

TEST_F(GamePlayTest, DiagonalLineClearsAlongItsWalk) {
  // Row plus column 4: (0,4), (1,3), (2,2), (3,1), (4,0).
  const Cells diagonal{{0, 4}, {1, 3}, {2, 2}, {3, 1}, {4, 0}};
  for (const auto& [r, c] : diagonal) {
    // The middle cell is left for the single, so the line is completed from its centre. The
    // clearing must still start at the line's end, (0, 4), and not at the cell just placed.
    if (r != 2) Fill(r, c);
  }
  PutPiece(0, kDot);
  PickUpAndHover(0, 2, 2);
  InjectReleaseAt(CellCenter(2, 2));
  const auto cleared = WatchClearing(diagonal, 0.3);
  ASSERT_EQ(cleared.size(), diagonal.size());
  for (std::size_t i = 0; i < diagonal.size(); ++i) EXPECT_EQ(cleared[i].first, diagonal[i]) << i;
  Settle();
  EXPECT_EQ(controller->Score, 110);
}

TEST_F(GamePlayTest, ScoreCountsUpByATenthOfThePointsAndEndsOnTheScore) {
  controller->Score = 120;
  controller->BestScore = 1000;
  std::vector<std::string> shown;
  // The coroutine runs up to its first wait inside this call, which is why the new score and the
  // enlarged text can be checked before any frame.
  controller->StartCoroutine(controller->UpdateScore(100));
  EXPECT_EQ(controller->Score, 220) << "the score is final at once";
  EXPECT_FLOAT_EQ(scoreText->gameObject()->transform().localScale().x, 1.2f);
  shown.push_back(scoreText->text);
  for (int frame = 0; frame < 20; ++frame) {
    engine.Step();
    // Only changes are recorded, so frames that show the same number twice do not matter. A
    // hundred points go in steps of ten, from the old 120 to 220, which makes eleven texts; twenty
    // frames leave room for them and for the text to shrink back.
    if (shown.back() != scoreText->text) shown.push_back(scoreText->text);
  }
  std::vector<std::string> expected;
  for (int v = 120; v <= 220; v += 10) expected.push_back(std::to_string(v));
  EXPECT_EQ(shown, expected);
  EXPECT_FLOAT_EQ(scoreText->gameObject()->transform().localScale().x, 1.f);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("lastscore_hex", -1), 220);
}

TEST_F(GamePlayTest, BestScoreIsWrittenOnlyWhenBeaten) {
  struct Case {
    int best, score, points;
    bool beaten;
  };
  // The sums are 170, 200 and 210 against a best of 200: equalling it is not beating it. In the
  // last case the very first points beat a best of 0.
  const Case cases[] = {{200, 120, 50, false}, {200, 150, 50, false}, {200, 150, 60, true}, {0, 0, 10, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.score << " + " << c.points << " against " << c.best);
    // The key is removed and the text marked before each case, so that whatever is found
    // afterwards was written by this case and not by an earlier one.
    engine::PlayerPrefs::DeleteKey("bestscore_hex");
    bestText->text = "untouched";
    controller->BestScore = c.best;
    controller->Score = c.score;
    controller->StartCoroutine(controller->UpdateScore(c.points));
    engine.Advance(0.5);
    EXPECT_EQ(engine::PlayerPrefs::HasKey("bestscore_hex"), c.beaten);
    if (c.beaten) {
      EXPECT_EQ(engine::PlayerPrefs::GetInt("bestscore_hex"), c.score + c.points);
      EXPECT_EQ(controller->BestScore, c.score + c.points);
      EXPECT_EQ(bestText->text, "Best: " + std::to_string(c.score + c.points));
    } else {
      EXPECT_EQ(bestText->text, "untouched");
      EXPECT_EQ(controller->BestScore, c.best);
    }
  }
}

TEST_F(GamePlayTest, SecondPieceCanBePlacedWhileAClearingRuns) {
  for (int c = 4; c <= 7; ++c) Fill(0, c);
  PutPiece(0, kDot);
  PutPiece(1, kPairRow);
  // The single completes row 0, and its cells need 0.1 s to empty one after another. The second
  // drop falls within that time.
  Drop(0, 0, 8);  // starts clearing row 0 (0.1 s)
  ASSERT_FALSE(FilledCells().empty()) << "the clearing is still running";
  ASSERT_EQ(PieceIn(0), nullptr) << "the tray refills only once the clearing is over";
  Drop(1, 6, 3);
  EXPECT_TRUE(Data(6, 3)->isFilled);
  EXPECT_TRUE(Data(6, 4)->isFilled);
  Settle();
  // The running clearing takes only the cells of its own line, and the pair placed meanwhile
  // stays. The score adds up to 130: 10 for the single, 100 for the line and 20 for the pair.
  EXPECT_EQ(Sorted(FilledCells()), (Cells{{6, 3}, {6, 4}}));
  EXPECT_EQ(controller->Score, 10 + 100 + 20);
  EXPECT_EQ(controller->TotalMoves, 2);
}

TEST_F(GamePlayTest, MoveSaveShiftsTheSnapshotsAFifthOfASecondAfterTheDrop) {
  // A copy, because the document replaces its string when the move is saved and the old value is
  // needed for comparison.
  const std::string before = document->currentMoveData;
  ASSERT_FALSE(before.empty()) << "the new board took its first snapshot";
  PutPiece(0, kDot);
  Drop(0, 4, 4);
  // Right after the drop nothing is saved yet, and there is no move to undo. Once 0.2 s have
  // passed, the former snapshot becomes the last move, the new one takes its place, and the undo
  // button shows.
  EXPECT_EQ(document->currentMoveData, before);
  EXPECT_FALSE(undoButton->activeSelf());
  engine.Advance(0.2);
  EXPECT_EQ(document->lastMoveData, before);
  EXPECT_NE(document->currentMoveData, before);
  // With position 0, rfind looks only at the start of the text, so npos means that the snapshot
  // does not begin with an XML declaration.
  EXPECT_EQ(document->currentMoveData.rfind("<?xml", 0), std::string::npos);
  pugi::xml_document snapshot;
  ASSERT_TRUE(game_document::Parse(snapshot, document->currentMoveData));
  EXPECT_STREQ(game_document::FixedElement(snapshot, "currentScore").attribute("score").value(), "10");
  EXPECT_TRUE(undoButton->activeSelf());
}

TEST_F(GamePlayTest, DocumentFollowsEveryCellChangeWithOneEntryPerCell) {
  // Compares every stored entry with the live cell at its row and column, and then the number of
  // entries with the number of cells. A failed ASSERT in here leaves only the lambda, and the test
  // carries on after the call.
  auto expectMatches = [&] {
    int entries = 0;
    for (pugi::xml_node hex : document->GameDoc.document_element().children("hex")) {
      ++entries;
      const int r = hex.attribute("row").as_int();
      const int c = hex.attribute("col").as_int();
      const HexData* data = Data(r, c);
      ASSERT_NE(data, nullptr) << r << "," << c;
      const pugi::xml_node color = hex.child("color");
      const engine::Color stored{game_document::ParseFloat(color.attribute("r").value()),
                                 game_document::ParseFloat(color.attribute("g").value()),
                                 game_document::ParseFloat(color.attribute("b").value()), 1.f};
      EXPECT_TRUE(engine::ColorsEqual(stored, data->hexImg->color)) << r << "," << c;
      // For a filled cell this is an index into the controller's sprites, which is why its range
      // is checked before it is used. An empty cell stores 99 instead.
      const int sn = hex.child("sprite").attribute("sn").as_int();
      if (data->isFilled) {
        ASSERT_LT(sn, static_cast<int>(controller->hexSprite.size()));
        EXPECT_EQ(controller->hexSprite[static_cast<std::size_t>(sn)], data->hexImg->sprite);
      } else {
        EXPECT_EQ(sn, 99);
      }
    }
    EXPECT_EQ(entries, static_cast<int>(hexManager->HexList.size()));
  };
  ASSERT_EQ(hexManager->HexList.size(), 61u);
  expectMatches();
  // Three singles fill (0, 4) to (0, 6) without completing the row, so the document is compared
  // once with filled cells on the board. The pair on (0, 7) and (0, 8) then completes it, and the
  // comparison is made again after the clearing.
  for (int c = 4; c <= 6; ++c) {
    PutPiece(0, kDot);
    Drop(0, 0, c);
  }
  expectMatches();
  PutPiece(0, kPairRow);
  Drop(0, 0, 7);  // completes row 0
  Settle();
  EXPECT_TRUE(FilledCells().empty());
  expectMatches();
  EXPECT_EQ(document->DocumentText().rfind("<?xml", 0), std::string::npos);
  EXPECT_EQ(document->DocumentText().rfind("<resources>", 0), 0u);
}

TEST_F(GamePlayTest, ThemeSwitchRecoloursOnlyTheEmptyCells) {
  Fill(4, 4);
  const engine::Color filled = CellImage(4, 4)->color;
  PutPiece(0, kDot);
  PickUpAndHover(0, 2, 2);  // a hinted cell keeps its hint tint
  const engine::Color hinted = CellImage(2, 2)->color;
  // Passing false selects the light theme and true the dark one. Filled cells keep the colour of
  // their piece through both switches.
  theme->ToggleThemeStatus(false);
  EXPECT_TRUE(engine::ColorsEqual(CellImage(0, 4)->color, LightEmpty()));
  EXPECT_TRUE(engine::ColorsEqual(CellImage(8, 4)->color, LightEmpty()));
  EXPECT_TRUE(engine::ColorsEqual(CellImage(4, 4)->color, filled));
  EXPECT_TRUE(engine::ColorsEqual(CellImage(2, 2)->color, hinted));
  ReleaseAt(Away());
  EXPECT_TRUE(engine::ColorsEqual(CellImage(2, 2)->color, LightEmpty())) << "the hint gives back the light tint";
  theme->ToggleThemeStatus(true);
  EXPECT_TRUE(engine::ColorsEqual(CellImage(0, 4)->color, DarkEmpty()));
  EXPECT_TRUE(engine::ColorsEqual(CellImage(4, 4)->color, filled));
}

// One colour of the board's three-colouring: no two of these cells touch, every line holds
// at least one, and the lines through (4, 4) hold at least two. A single placed on (4, 4)
// therefore clears nothing and leaves only isolated free cells.
Cells SpreadCells() {
  Cells cells;
  for (int r = 0; r <= 8; ++r) {
    for (int c = 0; c <= 8; ++c) {
      // For (4, 4) the sum is 12, so it belongs to the set, while its neighbours (4, 5) and (5, 4)
      // give 14 and 13 and do not.
      if (app::BoardLayout::Exists(r, c) && (r + 2 * c) % 3 == 0) cells.emplace_back(r, c);
    }
  }
  return cells;
}

TEST_F(GamePlayTest, GameEndsWithNoPlaceReasonWhenNoTrayPieceFits) {
  // In this mode the slot emptied by the drop stays empty while the other slots hold pieces, so no
  // new piece that fits can turn up.
  controller->upcomingHexFillMode = UpcomingHexFillModeHex::AddNewOnAllEmpty;
  FillAllBut(SpreadCells());
  PutPiece(0, kDot);
  // Both remaining pieces need neighbouring free cells, and the free cells left on the board do
  // not touch.
  PutPiece(1, kPairRow);
  PutPiece(2, kTriangle);
  // Stored by hand, so that the last check shows the key being deleted rather than never having
  // been there.
  engine::PlayerPrefs::SetString("TessaroGameData", "stored");
  Drop(0, 4, 4);
  EXPECT_EQ(reasonText->text, "No space left!") << "the English text of the localization tables";
  EXPECT_EQ(source->lastClipName(), app::asset_names::kGameOver);
  engine.Advance(1.0);
  EXPECT_FLOAT_EQ(reasonPanel->transform().localScale().x, 1.f);
  EXPECT_NE(shot->capturedScreenshot, nullptr) << "the picture was taken before the presentation";
  // The game over screen must still be hidden 2.3 s after the drop and be visible by 2.45 s.
  engine.Advance(1.3);  // 2.3 s
  EXPECT_FALSE(gameOver->GameOverUI->activeSelf());
  engine.Advance(0.15);
  EXPECT_TRUE(gameOver->GameOverUI->activeSelf());
  EXPECT_EQ(gameOver->txtGameOverReason->text, LocalizedText("TipsNoPlace"));
  EXPECT_EQ(gameOver->txtScore->text, std::to_string(controller->Score));
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("TessaroGameData")) << "a finished game is never resumed";
}

TEST_F(GamePlayTest, GameGoesOnWhenATrayPieceStillFits) {
  controller->upcomingHexFillMode = UpcomingHexFillModeHex::AddNewOnAllEmpty;
  FillAllBut(SpreadCells());
  PutPiece(0, kDot);
  PutPiece(1, kPairRow);
  PutPiece(2, kDot);
  Drop(0, 4, 4);
  // Longer than the game over screen takes to appear when no piece fits, so its absence means that
  // the game goes on.
  engine.Advance(3.0);
  EXPECT_EQ(reasonText->text, "");
  EXPECT_FALSE(gameOver->GameOverUI->activeSelf());
  EXPECT_EQ(controller->SelectedObject.get(), PieceIn(2)) << "the pair did not fit, the single in slot 2 did";
  EXPECT_FALSE(controller->hexSelected);
}

TEST_F(GamePlayTest, OutOfMovesCheckTriesEveryTrayPieceOnEveryFreeCell) {
  struct Case {
    const char* what;
    Cells free;
    std::vector<std::string> tray;  // "" for an empty slot
    bool over;
  };
  // The pair needs a free cell and the one to its right: (4, 4) with (4, 5) will do, while (4, 4)
  // with (5, 4) will not, as pieces are not turned to fit. The empty tray is tried on a completely
  // filled board, where any piece would be out of moves.
  const std::vector<Case> cases{
      {"one free cell and a single", {{4, 4}}, {kPairRow, kTriangle, kDot}, false},
      {"one free cell and no single", {{4, 4}}, {kPairRow, kTriangle, ""}, true},
      {"an empty tray never ends the game", {}, {"", "", ""}, false},
      {"a pair on two free neighbours in its direction", {{4, 4}, {4, 5}}, {kPairRow, "", ""}, false},
      {"a pair on two free neighbours in another direction", {{4, 4}, {5, 4}}, {kPairRow, "", ""}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one game, so the board is emptied first; cells filled for the case before
    // would otherwise still be in the way.
    hexManager->ReInitializeHexs();
    FillAllBut(c.free);
    for (int k = 0; k < 3; ++k) {
      if (c.tray[static_cast<std::size_t>(k)].empty()) {
        EmptySlot(k);
      } else {
        PutPiece(k, c.tray[static_cast<std::size_t>(k)]);
      }
    }
    // Cleared because a reason left by an earlier case would look like the end of this one.
    reasonText->text.clear();
    controller->CheckForRestObjectPlacing();
    EXPECT_EQ(reasonText->text, c.over ? LocalizedText("TipsNoPlace") : "");
    // Stops what a lost case has started, so that its presentation does not run on into the next
    // case.
    controller->StopAllCoroutines();
  }
}

TEST_F(GamePlayTest, ClearingCopiesAndEffectsAreReusedByName) {
  // Clears row 0 by completing it with a single on (0, 8). The first round fills the pools, and
  // the second must manage with what is already there.
  auto clearRowZero = [&] {
    for (int c = 4; c <= 7; ++c) Fill(0, c);
    // The same colour both times: the reuse is by look.
    PutPiece(0, kDot, 0);
    Drop(0, 0, 8);
    engine.Advance(0.1);
    EXPECT_GT(effectZone->childCount(), 0) << "bursts play while the row clears";
    // Waits long enough for the bursts to finish as well, since they are counted in their pool
    // only after they have gone back to it.
    Settle(1.5);
    EXPECT_TRUE(FilledCells().empty());
  };
  clearRowZero();
  const int copies = recover->HexsAnimePool->childCount();
  const int bursts = recover->ParticlePool->childCount();
  EXPECT_GE(copies, 1);
  EXPECT_GE(bursts, 1);
  EXPECT_EQ(copyLayer->childCount(), 1) << "only the template stays in the layer";
  EXPECT_EQ(effectZone->childCount(), 0) << "finished bursts went back to their pool";
  for (const auto& copy : recover->HexsAnimePool->children()) {
    EXPECT_EQ(copy->name.rfind("Hex/", 0), 0u) << "copies wait under their sprite's name: " << copy->name;
    EXPECT_FALSE(copy->activeSelf());
  }
  for (const auto& burst : recover->ParticlePool->children()) EXPECT_EQ(burst->name.rfind("FX_", 0), 0u);

  clearRowZero();
  EXPECT_EQ(recover->HexsAnimePool->childCount(), copies) << "no new copies for the same looks";
  EXPECT_EQ(recover->ParticlePool->childCount(), bursts) << "no new bursts for the same looks";
}

TEST_F(GamePlayTest, ClearingEffectComesFromTheCurrentThemesList) {
  const engine::SpritePtr red = colours->DarkThemeHexColorData[0].Sprite;
  engine::GameObject* cellCopy = copyLayer->CreateChild("Probe");
  // Stands in for the copy that a clearing makes of a cell; the effect is looked up by the sprite
  // on this image.
  cellCopy->AddComponent<engine::Image>()->sprite = red;
  effects->NewAnime(cellCopy);
  ASSERT_TRUE(effects->NewPS);
  EXPECT_EQ(effects->NewPS->name, colours->DarkThemeHexColorData[0].Particle->name);
  EXPECT_EQ(effects->NewPS->parent(), effectZone);
  EXPECT_EQ(effects->NewPS->transform().position(), cellCopy->transform().position());

  // In the light theme only the sprites of the light list have an effect.
  theme->ToggleThemeStatus(false);
  // With its first entry gone, the light list has no effect for the red sprite any more, and what
  // was its second entry moves to index 0.
  colours->LightThemeHexColorData.erase(colours->LightThemeHexColorData.begin());
  // Reset so that the burst from the dark theme is not taken for a new one.
  effects->NewPS = nullptr;
  effects->NewAnime(cellCopy);
  EXPECT_FALSE(effects->NewPS);
  // The sprite comes from index 1 of the dark list but its effect is expected at index 0 of the
  // shortened light list, so the test relies on both lists starting out with the same sprite at
  // index 1.
  cellCopy->GetComponent<engine::Image>()->sprite = colours->DarkThemeHexColorData[1].Sprite;
  effects->NewAnime(cellCopy);
  ASSERT_TRUE(effects->NewPS);
  EXPECT_EQ(effects->NewPS->name, colours->LightThemeHexColorData[0].Particle->name);
}

}  // namespace
}  // namespace game::testing
