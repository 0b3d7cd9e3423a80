#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/render_module.h"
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
  // The screen rectangle of an object (pixels, top left origin).
  struct Area {
    int left, top, right, bottom;
  };
  static Area ScreenArea(const engine::GameObject& object) {
    engine::Vector2 corners[4];
    object.transform().GetWorldCorners(corners);
    Area area{1 << 20, 1 << 20, 0, 0};
    for (const engine::Vector2& corner : corners) {
      const engine::Vector2 p = engine::Camera::main()->WorldToScreenPoint(engine::Vector3(corner)).xy();
      area.left = std::min(area.left, static_cast<int>(p.x));
      area.right = std::max(area.right, static_cast<int>(p.x));
      area.top = std::min(area.top, static_cast<int>(p.y));
      area.bottom = std::max(area.bottom, static_cast<int>(p.y));
    }
    return area;
  }
  // How many pixels of the area differ between the picture (RGB) and a frame (RGBA).
  static int DifferingPixels(const engine::Texture2D& picture, const std::vector<std::uint8_t>& frame, Area area) {
    int differing = 0;
    for (int y = std::max(0, area.top); y < std::min(picture.height, area.bottom); ++y) {
      for (int x = std::max(0, area.left); x < std::min(picture.width, area.right); ++x) {
        const auto at =
            static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.width) + static_cast<std::size_t>(x);
        for (std::size_t k = 0; k < 3; ++k) {
          if (picture.pixels[at * 3 + k] != frame[at * 4 + k]) {
            ++differing;
            break;
          }
        }
      }
    }
    return differing;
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

TEST_F(SharePictureTest, ThePictureShowsTheFinalScoreAndTheBoardWithoutTheReason) {
  // The last pair scores 20, counted up over several frames; nothing fits afterwards.
  PrepareNearlyFullBoard();
  DrawOnly({"Piece-Three-Row"});
  ASSERT_EQ(Place(0, pair_.first, pair_.second), DropResult::Placed);
  engine.Advance(1.0);  // the reason has grown in
  const auto picture = game::TakeShot::Instance->GetScreenshotTexture();
  ASSERT_NE(picture, nullptr);
  ASSERT_EQ(controller().txtScore->text, "20");

  // What the player saw as the game ended: the final score, the board with no reason over
  // it. The reason panel has grown since; put it back as it was and draw that.
  engine::GameObject* reason = controller().txtGameOverReason->gameObject()->parent();
  const Area board = ScreenArea(*reason);
  const Area score = ScreenArea(*controller().txtScore->gameObject());
  reason->transform().SetLocalScale({0.f, 0.f, 0.f});
  engine.Step();
  std::vector<std::uint8_t> frame;
  engine::ScreenSize size;
  ASSERT_TRUE(engine.GetModule<engine::RenderModule>()->CaptureFrame(frame, size));
  ASSERT_EQ(size.width, picture->width);
  EXPECT_EQ(DifferingPixels(*picture, frame, score), 0) << "the score label shows the final score";
  EXPECT_EQ(DifferingPixels(*picture, frame, board), 0) << "no part of the reason panel";
}

}  // namespace
}  // namespace app::testing
