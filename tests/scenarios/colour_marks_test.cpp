// Colour marks: a glyph per piece colour on board cells, tray pieces, the piece in hand
// and the hint. The drawn boards are written to $TMPDIR/tessaro-play-look/ to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/render_module.h"
#include "game_harness.h"
#include "look_harness.h"
#include "ui/colour_marks.h"
#include "ui/keyboard_play.h"

namespace app::testing {
namespace {

// Seven cells apart from each other, one per colour, then a second set.
const std::vector<Cell> kColourCells = {{1, 4}, {1, 6}, {2, 8}, {3, 2}, {4, 4}, {4, 6}, {6, 2}};

// Runs each test once per theme, with 0 for dark and 1 for light, on rendered frames.
class ColourMarksLookTest : public LookHarness, public ::testing::WithParamInterface<int> {
 protected:
  ColourMarksLookTest() : LookHarness("tessaro-play-look", GetParam() == 0 ? "dark" : "light") {
    // The theme is read at launch; this test wants the game screen open.
    engine::PlayerPrefs::SetInt("isDarkTheme", GetParam());
    // The store is kept, because a fresh one would lose the theme just written and both runs would
    // look the same.
    Launch({.render = true, .size = {540, 960}, .freshStore = false});
  }

  // Writes the records and images directly, cell i taking the colour sprite i. The white tint
  // replaces the theme's tint of an empty cell, so the sprite shows in its own colours.
  void PaintEveryColour() {
    for (std::size_t i = 0; i < kColourCells.size(); ++i) {
      game::HexData& data = Data(kColourCells[i].first, kColourCells[i].second);
      data.isFilled = true;
      data.hexImg->sprite = controller().hexSprite[i];
      data.hexImg->color = engine::Color::white();
    }
  }
  // Reads the pixel under the cell's centre from the captured frame, so a test has to capture
  // after a change before it calls this.
  [[nodiscard]] engine::Color CellCentre(Cell cell) const {
    const engine::GameObject* object = Data(cell.first, cell.second).hexImg->gameObject();
    const engine::Vector2 screen = engine::Camera::main()->WorldToScreenPoint(object->transform().position()).xy();
    const std::size_t at = ByteAt(static_cast<int>(screen.x), static_cast<int>(screen.y));
    return engine::Color::FromBytes(frame_[at], frame_[at + 1], frame_[at + 2]);
  }
};

TEST_P(ColourMarksLookTest, EveryColourCarriesItsOwnGlyphOnlyWhileMarksAreOn) {
  PaintEveryColour();
  Capture("colour_marks_off");
  // The same cells without marks serve as the baseline twice: the marked frame must differ from it
  // and the last frame must return to it.
  std::vector<engine::Color> plain;
  for (const Cell& cell : kColourCells) plain.push_back(CellCentre(cell));

  game::ColourMarks::instance->SetOn(true);
  Capture("colour_marks_on");
  // Holds sprite pointers, so two colours sharing a glyph would leave fewer entries than there are
  // cells.
  std::set<const engine::Sprite*> glyphs;
  for (std::size_t i = 0; i < kColourCells.size(); ++i) {
    SCOPED_TRACE(i);
    // The glyph is white over the colour: the cell's centre is lighter.
    const engine::Color marked = CellCentre(kColourCells[i]);
    EXPECT_GT(Distance(marked, plain[i]), 0.15f);
    // The distance alone would also accept a darker centre; the sum of the channels shows that it
    // became lighter.
    EXPECT_GT(marked.r + marked.g + marked.b, plain[i].r + plain[i].g + plain[i].b);
    const engine::GameObject* mark =
        Data(kColourCells[i].first, kColourCells[i].second).hexImg->gameObject()->Find("ColourMark");
    ASSERT_NE(mark, nullptr);
    glyphs.insert(mark->GetComponent<engine::Image>()->sprite.get());
  }
  EXPECT_EQ(glyphs.size(), kColourCells.size()) << "a glyph of its own for each colour";

  game::ColourMarks::instance->SetOn(false);
  Capture("colour_marks_off_again");
  for (std::size_t i = 0; i < kColourCells.size(); ++i) {
    // A much tighter limit than the 0.15 above, since switching the marks off must bring back
    // practically the same pixel.
    EXPECT_LT(Distance(CellCentre(kColourCells[i]), plain[i]), 0.01f) << i;
  }
}

TEST_P(ColourMarksLookTest, TheTrayTheHandAndTheHintCarryTheMarksToo) {
  game::ColourMarks::instance->SetOn(true);
  PutPiece(0, "Piece-Pair-Row");
  engine.Step();
  const auto& sprites = game::ColourMarks::instance->cellSprites;
  // The place of the piece's sprite among the cell sprites is also the index of its mark. A sprite
  // that isn't found gives the list's size, which the next check catches before it is used as an
  // index.
  const auto colour = static_cast<std::size_t>(
      std::find(sprites.begin(), sprites.end(), HexIn(0)->ObjectDetails.hexSprite) - sprites.begin());
  ASSERT_LT(colour, sprites.size());
  const engine::GameObject* cells = PieceIn(0)->GetChild(0);
  for (int c = 0; c < cells->childCount(); ++c) {
    if (!cells->GetChild(c)->GetComponent<engine::Image>()) continue;  // the marker
    const engine::GameObject* mark = cells->GetChild(c)->Find("ColourMark");
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(mark->activeSelf());
    EXPECT_EQ(mark->GetComponent<engine::Image>()->sprite, game::ColourMarks::instance->marks[colour]);
  }
  engine::PlatformEvent key;
  key.kind = engine::PlatformEvent::Kind::KeyDown;
  key.key = "1";
  // The injected key is handled in the step that follows, so the piece is in hand only after it.
  backend_->Inject(key);
  engine.Step();
  ASSERT_TRUE(game::KeyboardPlay::instance->HoldsPiece());
  Capture("colour_marks_hint");
  for (const Cell& cell : HintedCells()) {
    const engine::GameObject* mark = Data(cell.first, cell.second).hexImg->gameObject()->Find("ColourMark");
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(mark->activeSelf());
    EXPECT_FLOAT_EQ(mark->GetComponent<engine::Image>()->color.a, 0.5f) << "as faint as the hint";
  }
  // The loop above passes without a single check when no cell is hinted, so this makes sure that
  // there was one.
  EXPECT_FALSE(HintedCells().empty());
}

// The parameter names repeat the constructor's mapping, so a failure names the theme it ran in.
INSTANTIATE_TEST_SUITE_P(Themes, ColourMarksLookTest, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param == 0 ? "Dark" : "Light"; });

class ColourMarksTest : public GameHarness {};

TEST_F(ColourMarksTest, TheChoiceIsKeptAcrossARelaunchAndABadValueReadsAsOff) {
  EXPECT_FALSE(game::ColourMarks::instance->on()) << "off by default";
  game::ColourMarks::instance->SetOn(true);
  // The fallback of -1 tells a missing key from a stored 0, so this shows that the choice was
  // really written.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("colorMarks", -1), 1);
  Launch({.freshStore = false});
  EXPECT_TRUE(game::ColourMarks::instance->on());
  game::ColourMarks::instance->SetOn(false);
  Launch({.freshStore = false});
  EXPECT_FALSE(game::ColourMarks::instance->on());
  EXPECT_EQ(engine::PlayerPrefs::GetInt("colorMarks", -1), 0);
  // Only 0 and 1 are written by the switch in this test; 7 stands for a damaged value, and it must
  // not count as on merely for being non-zero.
  engine::PlayerPrefs::SetInt("colorMarks", 7);
  Launch({.freshStore = false});
  EXPECT_FALSE(game::ColourMarks::instance->on());
}

TEST_F(ColourMarksTest, MarksFollowAPlacementAndItsUndo) {
  game::ColourMarks::instance->SetOn(true);
  PutPiece(0, "Piece-Dot");
  ASSERT_EQ(Place(0, 4, 4), DropResult::Placed);
  engine.Advance(0.5);
  // The same cell object is used before and after the undo. Its mark is expected to stay as a
  // child and only be switched off, since the last line reads it without a null check.
  const engine::GameObject* cell = Data(4, 4).hexImg->gameObject();
  ASSERT_NE(cell->Find("ColourMark"), nullptr);
  EXPECT_TRUE(cell->Find("ColourMark")->activeSelf());
  Tap("Canvas/GamePlay/GamePlay-Content/UndoBtn");
  engine.Advance(0.6);
  // Comes first so that an undo that didn't happen isn't mistaken for a mark left behind.
  ASSERT_FALSE(Data(4, 4).isFilled);
  EXPECT_FALSE(cell->Find("ColourMark")->activeSelf());
}

}  // namespace
}  // namespace app::testing
