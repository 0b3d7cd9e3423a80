/*
 * Drives the game with the software renderer on and checks the picture taken of the board and the
 * two ways of sharing it. A game over or ShotToShare requests a capture, and engine time must pass
 * before capturedScreenshot holds it. The tests compare its pixels, or those of the PNG written
 * from it, with colours worked out from the live cell sprites. ShareImg and ShareString leave
 * their result on the backend's clipboard and raise a short-lived note.
 */
#include "services/share_manager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "../common/scene_game_test.h"
#include "engine/render/png.h"
#include "game/common/localized_text.h"
#include "services/desktop_share_sheet.h"
#include "services/take_shot.h"

namespace game::testing {
namespace {

struct Rgb {
  int r = 0, g = 0, b = 0;
};

/// A game drawn by the software renderer, with the capturer and the share manager, and a
/// pictures folder of its own.
class ShareTest : public SceneGameTest {
 protected:
  ShareTest() : SceneGameTest(Rendered()) {
    // The test name keeps one test's folder apart from another's, and remove_all clears what an
    // earlier run left. The variable is set before StartGame, so a lookup during start-up already
    // finds this folder.
    pictures = std::filesystem::temp_directory_path() /
               ("tessaro-share-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(pictures);
    setenv("XDG_PICTURES_DIR", pictures.c_str(), 1);
    StartGame();
    engine.Advance(1.0);  // the tray's slide settles
  }
  static SceneOptions Rendered() {
    SceneOptions options;
    options.rendered = true;
    return options;
  }
  ~ShareTest() override {
    unsetenv("XDG_PICTURES_DIR");
    std::filesystem::remove_all(pictures);
  }

  /// The captured picture's colour where a cell's centre was drawn; (−1, −1, −1) when the
  /// picture holds no such pixel.
  [[nodiscard]] Rgb CapturedAt(int row, int column) const {
    if (!shot->capturedScreenshot) return {-1, -1, -1};
    const engine::Texture2D& picture = *shot->capturedScreenshot;
    const engine::Vector2 at = Screen(CellCenter(row, column));
    const auto x = static_cast<std::size_t>(at.x);
    const auto y = static_cast<std::size_t>(at.y);
    // Three bytes per pixel, row after row: on a 270-wide picture the point (135, 240) starts at
    // byte (240 * 270 + 135) * 3 = 194805. The x check is separate because an x past the right
    // edge could still give an index inside the buffer, on the next row.
    const std::size_t i = (y * static_cast<std::size_t>(picture.width) + x) * 3;
    if (x >= static_cast<std::size_t>(picture.width) || i + 2 >= picture.pixels.size()) return {-1, -1, -1};
    return {picture.pixels[i], picture.pixels[i + 1], picture.pixels[i + 2]};
  }
  static ::testing::AssertionResult Shows(Rgb pixel, engine::Color tint) {
    // A tint of 0.5 becomes 127.5, which rounds to 128, so a channel from 125 to 131 passes.
    const auto byte = [](float v) { return static_cast<int>(std::lround(v * 255.f)); };
    const int r = byte(tint.r), g = byte(tint.g), b = byte(tint.b);
    if (std::abs(pixel.r - r) <= 3 && std::abs(pixel.g - g) <= 3 && std::abs(pixel.b - b) <= 3) {
      return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "pixel (" << pixel.r << ", " << pixel.g << ", " << pixel.b << "), tint ("
                                         << r << ", " << g << ", " << b << ")";
  }
  [[nodiscard]] engine::GameObject* Confirmation() const { return canvas->Find("ShareConfirmation"); }
  // The note is looked up by name on each call, so once it is destroyed this gives an empty string
  // instead of reading a stale pointer.
  [[nodiscard]] std::string ConfirmationText() const {
    engine::GameObject* c = Confirmation();
    return c ? c->GetChild(0)->GetComponent<engine::Text>()->text : std::string();
  }

  /// The colour a cell is drawn in now: its sprite's centre in its tint.
  [[nodiscard]] engine::Color Look(int row, int column) const {
    const engine::Image* image = CellImage(row, column);
    const engine::Sprite& sprite = *image->sprite;
    // The middle pixel packs red in the lowest byte, then green and blue, and each is multiplied
    // by the image's tint: a byte of 128 under a tint of 0.5 gives about 0.251. The result follows
    // the live scene, so call this while the board looks as expected.
    const std::uint32_t p =
        sprite.pixels()[static_cast<std::size_t>(sprite.height / 2) * static_cast<std::size_t>(sprite.width) +
                        static_cast<std::size_t>(sprite.width / 2)];
    auto channel = [&](int shift) { return static_cast<float>((p >> shift) & 0xFF) / 255.f; };
    return {channel(0) * image->color.r, channel(8) * image->color.g, channel(16) * image->color.b, 1.f};
  }

  std::filesystem::path pictures;
};

// One colour of the board's three-colouring: isolated free cells, every line holding one.
std::vector<std::pair<int, int>> SpreadCells() {
  std::vector<std::pair<int, int>> cells;
  for (int r = 0; r <= 8; ++r) {
    for (int c = 0; c <= 8; ++c) {
      // Row 0 keeps columns 0, 3 and 6, row 4 keeps 1, 4 and 7, where the board has them. A step
      // along a row changes the sum by 2 and a step down a column by 1, so such neighbours are not
      // both free.
      if (app::BoardLayout::Exists(r, c) && (r + 2 * c) % 3 == 0) cells.emplace_back(r, c);
    }
  }
  return cells;
}

TEST_F(ShareTest, CapturedPictureShowsTheFinalBoard) {
  controller->upcomingHexFillMode = UpcomingHexFillModeHex::AddNewOnAllEmpty;
  FillAllBut(SpreadCells());
  // Only the dot fits in an isolated cell; the pair and the triangle need free neighbours. After
  // the dot goes to (4, 4), row 4 still has (4, 1) free, so that row is not completed.
  PutPiece(0, kDot);
  PutPiece(1, kPairRow);
  PutPiece(2, kTriangle);
  EXPECT_EQ(shot->capturedScreenshot, nullptr) << "no picture before the first game over";
  Drop(0, 4, 4);  // the last move: nothing fits any more
  ASSERT_EQ(reasonText->text, LocalizedText("TipsNoPlace"));
  const engine::Color placed = Look(4, 4);
  const engine::Color filled = Look(0, 5);
  const engine::Color free = Look(4, 1);
  ASSERT_FALSE(engine::ColorsEqual(filled, free));
  engine.Advance(0.2);
  ASSERT_NE(shot->capturedScreenshot, nullptr);
  const engine::Texture2D& picture = *shot->capturedScreenshot;
  EXPECT_EQ(picture.width, 270);
  EXPECT_EQ(picture.height, 480);
  EXPECT_EQ(picture.format, engine::Texture2D::Format::RGB24);
  ASSERT_EQ(picture.pixels.size(), 270u * 480u * 3u);
  EXPECT_TRUE(Shows(CapturedAt(4, 4), placed)) << "the last placed cell";
  EXPECT_TRUE(Shows(CapturedAt(0, 5), filled)) << "a filled cell";
  EXPECT_TRUE(Shows(CapturedAt(4, 1), free)) << "a free cell";
}

TEST_F(ShareTest, TheLaterOfTwoCapturesWins) {
  shot->ShotToShare();
  const engine::Color free = Look(2, 2);
  Fill(2, 2);
  const engine::Color filled = Look(2, 2);
  ASSERT_FALSE(engine::ColorsEqual(filled, free));
  shot->ShotToShare();  // runs alongside the first
  engine.Advance(0.2);
  ASSERT_NE(shot->capturedScreenshot, nullptr);
  EXPECT_TRUE(Shows(CapturedAt(2, 2), filled));
  hexManager->ReInitializeHexs();
  // A picture left over from the second capture would still show the filled cell here.
  shot->ShotToShare();
  engine.Advance(0.2);
  EXPECT_TRUE(Shows(CapturedAt(2, 2), free));
}

TEST_F(ShareTest, SharingThePictureSavesAPngAndPutsItsPathOnTheClipboard) {
  share->ShareImg();
  EXPECT_EQ(ConfirmationText(), "No picture to share yet");
  EXPECT_FALSE(std::filesystem::exists(pictures / "Tessaro"));

  Fill(3, 3);
  shot->ShotToShare();
  engine.Advance(0.2);
  share->ShareImg();
  EXPECT_EQ(share->image, shot->capturedScreenshot);
  const std::string path = backend_->GetClipboardText();
  ASSERT_FALSE(path.empty());
  EXPECT_EQ(std::filesystem::path(path).parent_path(), pictures / "Tessaro");
  // rfind from position 0 can match only at the start, so a result of 0 means the name begins with
  // the prefix.
  EXPECT_EQ(std::filesystem::path(path).filename().string().rfind("Tessaro-", 0), 0u);
  EXPECT_EQ(std::filesystem::path(path).extension(), ".png");
  const engine::SpritePtr saved = engine::LoadSpriteFile(path, "saved");
  ASSERT_NE(saved, nullptr);
  EXPECT_EQ(saved->width, 270);
  EXPECT_EQ(saved->height, 480);
  const engine::Vector2 at = Screen(CellCenter(3, 3));
  const std::uint32_t pixel = saved->pixels()[static_cast<std::size_t>(at.y) * 270 + static_cast<std::size_t>(at.x)];
  const engine::Color tint = Look(3, 3);
  EXPECT_TRUE(Shows(
      {static_cast<int>(pixel & 0xFF), static_cast<int>((pixel >> 8) & 0xFF), static_cast<int>((pixel >> 16) & 0xFF)},
      tint));
  EXPECT_EQ(pixel >> 24, 0xFFu) << "opaque";
  EXPECT_EQ(ConfirmationText(), "Picture saved, its path is on the clipboard");

  // A second share in the same second gets a name of its own.
  share->ShareImg();
  // No engine time passes between the two shares. The new path must differ and both files must
  // exist, so the first is neither overwritten nor renamed.
  EXPECT_NE(backend_->GetClipboardText(), path);
  EXPECT_TRUE(std::filesystem::exists(path));
  EXPECT_TRUE(std::filesystem::exists(backend_->GetClipboardText()));
}

TEST_F(ShareTest, SharingTheTextPutsTheInvitationOnTheClipboardAndTheNoteGoesAway) {
  share->Gurl = "https://play.example/";
  share->GAppID = "tessaro";
  share->Aurl = "https://apps.example/";
  share->AAppID = "id42";
  // Each store address is the base followed directly by the app id, so the base has to bring its
  // own trailing slash.
  share->ShareString();
  EXPECT_EQ(backend_->GetClipboardText(), LocalizedText("ShareMsg") +
                                              "  Google Play  https://play.example/tessaro  App Store  "
                                              "https://apps.example/id42");
  ASSERT_NE(Confirmation(), nullptr);
  EXPECT_EQ(Confirmation()->parent(), canvas);
  EXPECT_EQ(Confirmation()->GetSiblingIndex(), canvas->childCount() - 1) << "shown on top";
  // 1.9 s and then 2.1 s after the share bracket the moment the note is removed.
  engine.Advance(1.9);
  EXPECT_NE(Confirmation(), nullptr);
  engine.Advance(0.2);
  EXPECT_EQ(Confirmation(), nullptr);
}

}  // namespace
}  // namespace game::testing
