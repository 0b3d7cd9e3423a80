// Several images of one sprite share its texture: what one of them does to that texture in a
// frame must reach the others, drawn by regions exactly as drawn whole.
#include "render_fixture.h"

namespace engine::testing {
namespace {

class SharedTextureTest : public RenderFixture {
 protected:
  // The frame as shown against the same frame drawn again whole.
  ::testing::AssertionResult ShownEqualsWhole() {
    std::vector<std::uint8_t> whole;
    ScreenSize size;
    if (!render->DrawAgainWhole(whole, size)) return ::testing::AssertionFailure() << "cannot draw again";
    for (std::size_t i = 0; i < whole.size(); ++i) {
      if (whole[i] == frame[i]) continue;
      const auto pixel = static_cast<int>(i / 4);
      return ::testing::AssertionFailure() << "pixel (" << pixel % kScreen.width << ", " << pixel / kScreen.width
                                           << ") differs from the frame drawn whole";
    }
    return ::testing::AssertionSuccess();
  }

  static SpritePtr Halves(const std::string& name, Color left, Color right) {
    SpriteCanvas paint(80, 40);
    paint.FillRoundedRect({0.f, 0.f, 40.f, 40.f}, 0.f, left);
    paint.FillRoundedRect({40.f, 0.f, 40.f, 40.f}, 0.f, right);
    return paint.ToSprite(name);
  }
};

// A badge and a row of stars, one picture at two sizes smaller than it is drawn: the first
// size asked for keeps the texture, the other is drawn from it; nothing is painted again
// while they rest, and both show every frame.
TEST_F(SharedTextureTest, OnePictureAtTwoSizesSettlesOnOneTexture) {
  SpritePtr sprite = Halves("Star", Color{1, 0, 0, 1}, Color{0, 0, 1, 1});
  AddImage(canvas, "Badge", {-50, 0}, {40, 20}, Color::white(), sprite);
  AddImage(canvas, "Star1", {10, 0}, {60, 30}, Color::white(), sprite);
  AddImage(canvas, "Star2", {70, 0}, {60, 30}, Color::white(), sprite);
  Frame();
  Frame();
  const int painted = sprite->timesPaintedAtSize();
  const std::uint64_t uploads = render->sceneRenderer().spriteTextures().writes();
  for (int f = 0; f < 8; ++f) {
    SCOPED_TRACE(f);
    Frame();
    EXPECT_TRUE(ShownEqualsWhole());
    EXPECT_TRUE(Near(At(-60, 0), kRed));
    EXPECT_TRUE(Near(At(-10, 0), kRed));
    EXPECT_TRUE(Near(At(90, 0), kBlue));
  }
  EXPECT_EQ(sprite->timesPaintedAtSize(), painted) << "a resting picture is painted again and again";
  EXPECT_EQ(render->sceneRenderer().spriteTextures().writes(), uploads);
}

// Turned images draw the sprite's texture itself. New pixels uploaded while the first of
// them is drawn are new for the second too, though nothing else about it changed.
TEST_F(SharedTextureTest, NewPixelsReachEveryImageThatDrawsTheTexture) {
  SpriteCanvas paint(8, 8);
  paint.Clear(Color{1, 0, 0, 1});
  SpritePtr sprite = paint.ToSprite("Shared");
  Image* first = AddImage(canvas, "First", {-50, 0}, {20, 20}, Color::white(), sprite);
  Image* second = AddImage(canvas, "Second", {50, 0}, {20, 20}, Color::white(), sprite);
  first->transform().SetLocalRotation(90);
  second->transform().SetLocalRotation(90);
  Frame();
  Frame();
  // Only the first one's corner of the screen changes otherwise: a move far from the second.
  first->transform().SetAnchoredPosition({-60, 0});
  paint.Clear(Color{0, 1, 0, 1});
  paint.CopyTo(*sprite);
  Frame();
  EXPECT_TRUE(ShownEqualsWhole());
  EXPECT_TRUE(Near(At(50, 0), kGreen)) << "the second image still shows the old pixels";
  EXPECT_TRUE(Near(At(-60, 0), kGreen));
}

// A picture shown smaller than it is drawn, then in the same frame at a new size and at its
// own size elsewhere: the texture the first call draws straight (its tinted copy is not
// made yet) is replaced by one at the full size; the first call must still draw.
TEST_F(SharedTextureTest, ATextureReplacedWithinAFrameStillDrawsTheCallsMadeBeforeIt) {
  SpritePtr sprite = Halves("Flag", Color{1, 0, 0, 1}, Color{0, 1, 0, 1});
  Image* small = AddImage(canvas, "Small", {-50, 0}, {40, 20}, Color::white(), sprite);
  Image* large = AddImage(canvas, "Large", {40, 0}, {80, 40}, Color::white(), sprite);
  large->gameObject()->SetActive(false);
  Frame();
  Frame();
  small->transform().sizeDelta = {44, 22};
  large->gameObject()->SetActive(true);
  Frame();
  EXPECT_TRUE(ShownEqualsWhole());
  EXPECT_TRUE(Near(At(-60, 0), kRed));
  EXPECT_TRUE(Near(At(-40, 0), kGreen));
  EXPECT_TRUE(Near(At(20, 0), kRed));
}

}  // namespace
}  // namespace engine::testing
