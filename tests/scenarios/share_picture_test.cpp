#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/camera.h"
#include "game_harness.h"
#include "services/take_shot.h"

namespace app::testing {
namespace {

// Drawn frames: the capture for sharing is a real picture of the board.
class SharePictureTest : public GameHarness {
 protected:
  SharePictureTest() : GameHarness(11, true) {}

  // The captured picture's colour at a cell's centre.
  static engine::Color PixelAt(const engine::Texture2D& picture, engine::Vector2 world) {
    const engine::Vector2 screen = engine::Camera::main()->WorldToScreenPoint(engine::Vector3(world)).xy();
    const int x = static_cast<int>(screen.x), y = static_cast<int>(screen.y);
    const std::size_t at =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.width) + static_cast<std::size_t>(x)) * 3;
    return engine::Color::FromBytes(picture.pixels[at], picture.pixels[at + 1], picture.pixels[at + 2]);
  }
  static float Distance(engine::Color a, engine::Color b) {
    return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b));
  }
};

TEST_F(SharePictureTest, TheCapturedPictureShowsTheFinalBoard) {
  // After the pair, nothing in the tray fits: the game ends.
  PrepareNearlyFullBoard();
  game::TakeShot* shot = game::TakeShot::Instance;
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->GetScreenshotTexture(), nullptr) << "no picture before the first game over";

  const game::Hex& pair = *HexIn(0);
  // The colour of the piece's look (its sprite is drawn in that colour).
  const engine::Color pairColour = pair.ObjectDetails.hexColor;
  const Cell second{pair_.first, pair_.second + 1};
  ASSERT_EQ(Place(0, pair_.first, pair_.second), DropResult::Placed);
  engine.Advance(0.5);
  const auto picture = shot->GetScreenshotTexture();
  ASSERT_NE(picture, nullptr) << "the game ended and took its picture";
  EXPECT_EQ(picture->width, 1080);
  EXPECT_EQ(picture->height, 1920);

  // The pair just placed shows in its colour, the free cells in the empty tint, and every
  // other cell as the filled look it had.
  const engine::Color empty = ThemePalette::Dark().emptyCell;
  for (const game::HexData& data : board().HexList) {
    const Cell cell{data.rowId, data.columnId};
    const engine::Color seen = PixelAt(*picture, data.hexImg->gameObject()->transform().position().xy());
    SCOPED_TRACE(::testing::Message() << cell.first << "," << cell.second);
    if (free_.count(cell)) {
      EXPECT_LT(Distance(seen, empty), 0.12f);
    } else {
      EXPECT_GT(Distance(seen, empty), 0.3f) << "a filled cell";
    }
  }
  for (const Cell& cell : {pair_, second}) {
    const engine::Color seen =
        PixelAt(*picture, Data(cell.first, cell.second).hexImg->gameObject()->transform().position().xy());
    EXPECT_LT(Distance(seen, pairColour), 0.2f) << "the last piece shows";
  }
}

}  // namespace
}  // namespace app::testing
