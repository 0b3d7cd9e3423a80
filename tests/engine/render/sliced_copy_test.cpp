// A nine-sliced image at rest is blended from a copy drawn once at its size on screen (which,
// unlike its scaled slices, gives the same pixels under a clip); the copy must give the very
// pixels the slices give drawn straight, and follow the image's size and sprite.
#include "render_fixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <vector>

namespace engine::testing {
namespace {

// Pixels 0xAABBGGRR of a picture whose colour and alpha change from pixel to pixel, with
// clear and opaque runs, so that every rounding of the blending shows.
std::vector<std::uint32_t> Pattern(int width, int height, int seed) {
  std::vector<std::uint32_t> pixels;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const auto r = static_cast<std::uint32_t>((x * 37 + seed * 11) % 256);
      const auto g = static_cast<std::uint32_t>((y * 59 + seed * 7) % 256);
      const auto b = static_cast<std::uint32_t>(((x + y) * 23 + seed) % 256);
      std::uint32_t a = static_cast<std::uint32_t>((x * 13 + y * 7 + seed) % 256);
      if ((x + y) % 5 == 0) a = 255;
      if ((x * y) % 7 == 3) a = 0;
      pixels.push_back(a << 24 | b << 16 | g << 8 | r);
    }
  }
  return pixels;
}

SpritePtr PatternSprite(const std::string& name, int width, int height, int seed) {
  SpriteCanvas paint(width, height);
  SpritePtr sprite = paint.ToSprite(name);
  sprite->PaintLater(nullptr);  // pixels of its own, never painted again from the blank canvas
  sprite->pixels() = Pattern(width, height, seed);
  return sprite;
}

class SlicedCopyTest : public RenderFixture {
 protected:
  SlicedCopyTest() {
    // A busy picture under the panel, so that a copy blended otherwise than the slices shows.
    AddImage(canvas, "Under", {0, 0}, {200, 100}, Color::white(), PatternSprite("Under", 200, 100, 3));
    panelSprite = PatternSprite("Panel", 30, 30, 1);
    panelSprite->borderLeft = panelSprite->borderRight = panelSprite->borderTop = panelSprite->borderBottom = 10;
    panel = AddImage(canvas, "Panel", {0, 0}, {60, 40}, Color::white(), panelSprite);
    panel->type = Image::Type::Sliced;
  }
  void Place(Vector2 centre, Vector2 size) { panel->transform().Place({0.5f, 0.5f}, centre, size); }
  [[nodiscard]] std::uint64_t copiesMade() const { return render->sceneRenderer().slicedTextures().writes(); }

  SpritePtr panelSprite;
  Image* panel = nullptr;
};

struct Case {
  const char* name;
  Color tint;
  Vector2 centre;
  Vector2 size;
  bool copied;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class SlicedCopyCases : public SlicedCopyTest, public ::testing::WithParamInterface<Case> {};

TEST_P(SlicedCopyCases, TheCopyGivesThePixelsOfTheSlicesDrawnStraight) {
  const Case& c = GetParam();
  Frame();  // the picture under the panel, settled
  panel->color = c.tint;
  Place(c.centre, c.size);
  Frame();  // new: drawn straight
  const std::vector<std::uint8_t> straight = frame;
  const std::uint64_t before = copiesMade();
  Frame();  // the same two frames in a row: from the copy
  EXPECT_EQ(copiesMade() - before, c.copied ? 1u : 0u);
  EXPECT_TRUE(frame == straight) << "the copy changed the picture";
}

INSTANTIATE_TEST_SUITE_P(
    TintsPlacesAndSizes, SlicedCopyCases,
    ::testing::Values(
        Case{"Tinted", {1.f, 0.5f, 0.25f, 1.f}, {0.3f, -0.6f}, {120.5f, 60.25f}, true},
        Case{"Translucent", {0.2f, 0.8f, 1.f, 0.6f}, {-20.7f, 10.2f}, {70.3f, 40.8f}, true},
        Case{"WhiteFaded", {1.f, 1.f, 1.f, 0.5f}, {5.5f, 0.5f}, {33.3f, 21.9f}, true},
        Case{"SmallerThanItsBorders", {0.9f, 0.9f, 0.3f, 1.f}, {-3.1f, 2.2f}, {15.2f, 12.6f}, true},
        Case{"PastTheRightEdge", {0.5f, 1.f, 0.5f, 0.8f}, {90.4f, -30.3f}, {60.6f, 50.2f}, true},
        Case{"PastTheLeftEdge", {0.5f, 1.f, 0.5f, 0.8f}, {-95.5f, 0.f}, {60.f, 40.f}, false},  // drawn straight
        Case{"PlainWhite", Color::white(), {0.25f, 0.75f}, {100.f, 50.f}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SlicedCopyTest, TheCopyFollowsSizeAndSpriteAndKeepsThroughTintChanges) {
  SpriteCanvas paint(30, 30);
  paint.Clear(Color::white());
  paint.CopyTo(*panelSprite);
  canvas->children().front()->SetActive(false);  // on black
  panel->color = Color{1, 0, 0, 1};
  Frame();
  Frame();
  EXPECT_EQ(copiesMade(), 1u);
  EXPECT_TRUE(Near(At(0, 0), kRed));

  panel->color = Color{0, 0, 1, 1};  // the tint goes on as the copy is blended
  Frame();
  EXPECT_EQ(copiesMade(), 1u);
  EXPECT_TRUE(Near(At(0, 0), kBlue));

  Place({0, 0}, {100, 40});
  for (int i = 0; i < 2; ++i) {
    Frame();
    EXPECT_TRUE(Near(At(45, 0), kBlue)) << "frame " << i;
    EXPECT_TRUE(Near(At(55, 0), kBlack)) << "frame " << i;
  }
  EXPECT_EQ(copiesMade(), 2u);

  paint.Clear(Color::clear());
  paint.CopyTo(*panelSprite);
  for (int i = 0; i < 2; ++i) {
    Frame();
    EXPECT_TRUE(Near(At(0, 0), kBlack)) << "frame " << i;
  }
  EXPECT_EQ(copiesMade(), 3u);
  EXPECT_EQ(render->sceneRenderer().slicedTextures().size(), 1u);  // copies of old sizes let go
}

}  // namespace
}  // namespace engine::testing

namespace engine::testing {
namespace {

// Each slice is cut to whole pixels on its own; where a slice starts late in one pixel and
// ends early in another, the cuts of two neighbours leave a column between them, which
// showed as a seam of background through a panel at some window sizes.
class SlicedSeamTest : public RenderFixture {};

TEST_F(SlicedSeamTest, NeighbouringSlicesLeaveNoSeamAtAnyScale) {
  SpritePtr solid = SolidSprite("Solid", Color::white(), 30);
  solid->borderLeft = solid->borderRight = solid->borderTop = solid->borderBottom = 10;
  Image* panel = AddImage(canvas, "Panel", {0, 0}, {60, 40}, Color{1, 0, 0, 1}, solid);
  panel->type = Image::Type::Sliced;
  // Left edge at pixel 70.9, the middle slice from 80.9 to 130.1: cut alone it ends at 128.
  panel->transform().Place({0.5f, 0.5f}, {5.5f, 0.3f}, {69.2f, 40.6f});
  for (int f = 0; f < 3; ++f) {  // drawn straight, then from its copy
    SCOPED_TRACE(f);
    Frame();
    for (float x = -28.f; x <= 38.f; x += 1.f) {
      for (float y : {-15.f, 0.f, 15.f}) ASSERT_TRUE(Near(At(x, y), kRed)) << "seam at " << x << ", " << y;
    }
  }
}

}  // namespace
}  // namespace engine::testing
