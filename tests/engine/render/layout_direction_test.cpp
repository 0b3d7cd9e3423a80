// Right-to-left layout as the renderer draws it: rectangles land mirrored, start-aligned text
// moves to the right, pictures keep their looks unless they point.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/text/font_library.h"
#include "engine/ui/text.h"
#include "render_fixture.h"

namespace engine::testing {
namespace {

const Pixel kRed{255, 0, 0, 255};
const Pixel kBlue{0, 0, 255, 255};

// A 20 × 10 picture, red on its left half and blue on its right.
SpritePtr HalfAndHalf() {
  auto sprite = std::make_shared<Sprite>();
  sprite->name = "half-and-half";
  sprite->width = 20;
  sprite->height = 10;
  auto& pixels = sprite->pixels();
  pixels.assign(200, 0u);
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 20; ++x) pixels[static_cast<std::size_t>(y * 20 + x)] = x < 10 ? 0xFF0000FFu : 0xFFFF0000u;
  }
  return sprite;
}

class LayoutDirectionDrawingTest : public RenderFixture {};

TEST_F(LayoutDirectionDrawingTest, PicturesLandMirroredAndOnlyPointingOnesAreDrawnMirrored) {
  struct Case {
    const char* name;
    bool rightToLeft;
    bool points;
    float centreX;   // where the picture's centre is drawn
    Pixel leftHalf;  // what its left half shows
  };
  const Case cases[] = {
      {"left to right", false, false, -50.f, kRed},
      {"left to right, pointing", false, true, -50.f, kRed},
      {"right to left", true, false, 50.f, kRed},
      {"right to left, pointing", true, true, 50.f, kBlue},
  };
  Image* image = AddImage(canvas, "Picture", {-50.f, 0.f}, {20.f, 10.f}, Color::white(), HalfAndHalf());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    canvas->transform().SetLayoutDirection(c.rightToLeft ? LayoutDirection::RightToLeft : LayoutDirection::LeftToRight);
    image->pointsAlongReading = c.points;
    Frame();
    EXPECT_TRUE(Near(At(c.centreX - 5.f, 0.f), c.leftHalf));
    EXPECT_TRUE(Near(At(-c.centreX, 0.f), {0, 0, 0, 255})) << "nothing is left on the other side";
  }
}

TEST_F(LayoutDirectionDrawingTest, AnIslandKeptLeftToRightLandsMirroredButKeepsItsInsideInOrder) {
  canvas->transform().SetLayoutDirection(LayoutDirection::RightToLeft);
  GameObject* island = canvas->CreateChild("Island");
  island->transform().Place({0.5f, 0.5f}, {-40.f, 0.f}, {100.f, 40.f});
  island->transform().SetLayoutDirection(LayoutDirection::LeftToRight);
  AddImage(island, "First", {-30.f, 0.f}, {20.f, 20.f}, {1.f, 0.f, 0.f, 1.f});
  AddImage(island, "Second", {30.f, 0.f}, {20.f, 20.f}, {0.f, 0.f, 1.f, 1.f});
  Frame();
  // The island sits at +40; inside it red stays left of blue.
  EXPECT_TRUE(Near(At(10.f, 0.f), kRed));
  EXPECT_TRUE(Near(At(70.f, 0.f), kBlue));
}

TEST_F(LayoutDirectionDrawingTest, StartAlignedTextMovesToTheRightAndAPointingSignTurns) {
  if (!FontLibrary::Has("Noto Sans")) GTEST_SKIP() << "Noto Sans is not installed (fonts-noto-core)";
  GameObject* object = canvas->CreateChild("Label");
  object->transform().Place({0.5f, 0.5f}, {0.f, 0.f}, {180.f, 80.f});
  auto* text = object->AddComponent<Text>();
  text->text = ">";
  text->fontSize = 60;
  text->bestFit = false;
  text->alignment = TextAnchor::MiddleLeft;
  text->color = Color::white();
  // Lit pixels in the left and the right third of the label.
  auto ink = [this](bool right) {
    int lit = 0;
    for (int x = right ? 30 : -90; x < (right ? 90 : -30); ++x) {
      for (int y = -30; y < 30; ++y) lit += At(static_cast<float>(x), static_cast<float>(y)).r > 128;
    }
    return lit;
  };
  // The sign's point: the column of its rightmost (or leftmost) lit pixel, against its middle.
  auto pointsRight = [this](int from, int to) {
    int first = to, last = from, tipRow = 0, rows = 0;
    for (int x = from; x < to; ++x) {
      for (int y = -30; y < 30; ++y) {
        if (At(static_cast<float>(x), static_cast<float>(y)).r <= 128) continue;
        first = std::min(first, x), last = std::max(last, x);
      }
    }
    // A ">" is lit at its middle row at its right end; a "<" at its left end.
    for (int y = -3; y <= 3; ++y) tipRow += At(static_cast<float>(last), static_cast<float>(y)).r > 128, ++rows;
    return tipRow > 0 && first < last;
  };
  Frame();
  EXPECT_GT(ink(false), 0);
  EXPECT_EQ(ink(true), 0);
  EXPECT_TRUE(pointsRight(-90, -30));

  canvas->transform().SetLayoutDirection(LayoutDirection::RightToLeft);
  text->pointsAlongReading = true;
  Frame();
  EXPECT_EQ(ink(false), 0);
  EXPECT_GT(ink(true), 0);
  EXPECT_FALSE(pointsRight(30, 90)) << "the sign points left, along the reading";
}

}  // namespace
}  // namespace engine::testing
