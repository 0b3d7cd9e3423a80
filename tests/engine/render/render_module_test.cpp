/*
 * Draws small scenes through the headless engine and compares the pixels read back, along with the
 * renderer's counts of textures, paintings and frames, against values worked out by hand. A test
 * adds objects to the fixture's canvas, calls Frame() to step the engine and overwrite `frame`,
 * then samples canvas points with At(). A change to the scene therefore shows after the next
 * Frame(), and a picture needed for comparison has to be copied before that call. Several tests
 * run the same scene for two or more frames, because textures, tinted copies and kept frames
 * depend on what the frame before showed. The PNG test at the end uses neither engine nor fixture.
 */
#include "engine/render/render_module.h"

#include "engine/render/particle_system.h"
#include "engine/render/png.h"
#include "render_fixture.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <utility>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>

#include <unistd.h>

namespace engine::testing {
namespace {

using RenderModuleTest = RenderFixture;

// The blend is checked by number: white at alpha 0.5 over (0, 0, 64) gives 127.5 in red and green
// and 127.5 + 32 = 159.5 in blue, hence (128, 128, 160) within the tolerance of 3.
TEST_F(RenderModuleTest, PlainRectangleTintAndBackground) {
  camera->backgroundColor = Color::FromBytes(0, 0, 64);
  AddImage(canvas, "Red", {0, 0}, {40, 20}, Color{1, 0, 0, 1});
  AddImage(canvas, "HalfWhite", {-70, 0}, {20, 20}, Color{1, 1, 1, 0.5f});
  AddImage(canvas, "TintedSprite", {70, 0}, {20, 20}, Color{0, 1, 0, 1}, SolidSprite("White", Color::white()));
  Frame();
  EXPECT_TRUE(Near(At(0, 0), kRed));
  // The red rectangle reaches 20 units sideways and 10 up and down, so (18, 8) is just inside its
  // corner and (25, 0) is past its right edge.
  EXPECT_TRUE(Near(At(18, 8), kRed));
  EXPECT_TRUE(Near(At(25, 0), {0, 0, 64}));
  EXPECT_TRUE(Near(At(-70, 0), {128, 128, 160}));  // half white over the dark blue
  EXPECT_TRUE(Near(At(70, 0), kGreen));
}

TEST_F(RenderModuleTest, OpaqueRectanglesCoverTheirPixelsExactlyOnWholeAndHalfPixels) {
  // Whole pixels (filled as a rectangle): screen x 100..119, y 40..49. Half pixels (drawn as
  // triangles): its middle, away from the rounded edges.
  AddImage(canvas, "Whole", {10, 5}, {20, 10}, Color{0, 1, 0, 1});
  // The centre maps to pixel (59.5, 49.5), so the edges fall at x 49.5 and 69.5 and y 44.5 and
  // 54.5, halfway through a pixel on all four sides.
  AddImage(canvas, "Half", {-40.5f, 0.5f}, {20, 10}, Color{0, 0, 1, 1});
  Frame();
  // Takes raw screen pixels, with y growing downwards, unlike At(), which takes canvas points with
  // y growing upwards.
  const auto at = [this](int x, int y) { return PixelIn(frame, kScreen.width, x, y); };
  // The four corner pixels must be filled with a tolerance of 0, so an edge that is off by one or
  // blended fails here.
  for (auto [x, y] : {std::pair{100, 40}, {119, 40}, {100, 49}, {119, 49}}) {
    EXPECT_TRUE(Near(at(x, y), kGreen, 0)) << x << ", " << y;
  }
  // One pixel beyond each of the four edges must still be pure background.
  for (auto [x, y] : {std::pair{99, 45}, {120, 45}, {110, 39}, {110, 50}}) {
    EXPECT_TRUE(Near(at(x, y), kBlack, 0)) << x << ", " << y;
  }
  EXPECT_TRUE(Near(At(-40, 0), kBlue, 0));
}

// The inner group sits inside the outer one, so its image is drawn at 0.5 × 0.5 = 0.25 of white:
// 63.75, read back as 64. The image directly in the panel gets 0.5, or 128. Both groups stretch
// over the canvas, which keeps their children's positions equal to canvas points.
TEST_F(RenderModuleTest, CanvasGroupAlphaMultipliesDownTheTree) {
  GameObject* panel = canvas->CreateChild("Panel");
  panel->transform().Stretch();
  panel->AddComponent<CanvasGroup>()->alpha = 0.5f;
  GameObject* inner = panel->CreateChild("Inner");
  inner->transform().Stretch();
  inner->AddComponent<CanvasGroup>()->alpha = 0.5f;
  AddImage(panel, "Half", {-50, 0}, {20, 20}, Color::white());
  AddImage(inner, "Quarter", {50, 0}, {20, 20}, Color::white());
  Frame();
  EXPECT_TRUE(Near(At(-50, 0), {128, 128, 128}));
  EXPECT_TRUE(Near(At(50, 0), {64, 64, 64}));
}

TEST_F(RenderModuleTest, LaterChildrenAndHigherSortingOrderDrawOnTop) {
  AddImage(canvas, "Below", {-50, 0}, {40, 40}, Color{1, 0, 0, 1});
  Image* above = AddImage(canvas, "Above", {-50, 0}, {20, 20}, Color{0, 1, 0, 1});
  // A canvas that comes first among the roots but sorts higher covers the right half.
  GameObject* overlay = engine.scene().CreateRoot("Overlay", true);
  overlay->transform().sizeDelta = {200, 100};
  overlay->AddComponent<Canvas>()->sortingOrder = 5;
  // Puts the overlay before the canvas in root order, so that its higher sorting order is the one
  // thing that can bring it out on top.
  overlay->SetAsFirstSibling();
  canvas->GetComponent<Canvas>()->sortingOrder = 1;
  AddImage(overlay, "Cover", {50, 0}, {40, 40}, Color{0, 0, 1, 1});
  AddImage(canvas, "Hidden", {50, 0}, {20, 20}, Color::white());
  Frame();
  EXPECT_TRUE(Near(At(-50, 0), kGreen));
  // 15 units above the centre is inside the 40-unit square but outside the 20-unit one, so the
  // lower image shows there.
  EXPECT_TRUE(Near(At(-50, 15), kRed));
  EXPECT_TRUE(Near(At(50, 0), kBlue));

  // Moving the small square to the front of its siblings makes it draw first, and the larger red
  // one then covers it.
  above->gameObject()->SetAsFirstSibling();
  Frame();
  EXPECT_TRUE(Near(At(-50, 0), kRed));
}

TEST_F(RenderModuleTest, InactiveObjectsDisabledImagesAndCanvasesAreNotDrawn) {
  AddImage(canvas, "Inactive", {-60, 0}, {20, 20}, Color::white())->gameObject()->SetActive(false);
  AddImage(canvas, "Disabled", {0, 0}, {20, 20}, Color::white())->SetEnabled(false);
  // This root gets no Canvas component, so the image under it is active and enabled yet belongs to
  // no canvas that would draw it.
  GameObject* other = engine.scene().CreateRoot("NoCanvas", true);
  AddImage(other, "Loose", {60, 0}, {20, 20}, Color::white());
  Frame();
  for (float x : {-60.f, 0.f, 60.f}) {
    SCOPED_TRACE(x);
    EXPECT_TRUE(Near(At(x, 0), kBlack));
  }
}

// A quarter turn makes the 60 × 10 bar reach 30 units up and down but 5 sideways, so the points 25
// above and below are white and the one 25 to the right is black. The 10-unit square at scale 2
// reaches 10 units from its centre instead of 5: 8 is inside, 12 is outside.
TEST_F(RenderModuleTest, RotationAndScaleFollowTheWorldCorners) {
  Image* bar = AddImage(canvas, "Bar", {0, 0}, {60, 10}, Color::white());
  bar->transform().SetLocalRotation(90.f);
  Image* scaled = AddImage(canvas, "Scaled", {-70, 0}, {10, 10}, Color{1, 0, 0, 1});
  scaled->transform().SetLocalScale({2.f, 2.f, 1.f});
  Frame();
  EXPECT_TRUE(Near(At(0, 25), kWhite));
  EXPECT_TRUE(Near(At(0, -25), kWhite));
  EXPECT_TRUE(Near(At(25, 0), kBlack));
  EXPECT_TRUE(Near(At(-70 + 8, 0), kRed));
  EXPECT_TRUE(Near(At(-70 + 12, 0), kBlack));
}

TEST_F(RenderModuleTest, CameraPositionAndSizeMoveTheView) {
  AddImage(canvas, "Square", {0, 0}, {10, 10}, Color::white());
  // Moving the camera 20 units right shifts the picture 20 pixels left. At() knows nothing of the
  // camera: it measures from the middle of the screen, so with a moved or zoomed camera its
  // arguments are pixel offsets and no longer canvas points.
  camera->transform().SetPosition({20.f, 0.f, 0.f});
  Frame();
  EXPECT_TRUE(Near(At(-20, 0), kWhite));
  EXPECT_TRUE(Near(At(0, 0), kBlack));
  // Half the orthographic size doubles every length on screen.
  camera->transform().SetPosition({0.f, 0.f, 0.f});
  camera->orthographicSize = 25.f;
  Frame();
  // At two pixels a unit the 10-unit square reaches 10 pixels from the centre, so 8 is now inside
  // and 12 still outside.
  EXPECT_TRUE(Near(At(8, 0), kWhite));
  EXPECT_TRUE(Near(At(12, 0), kBlack));
}

// One setting of the fill fields, with points that must be white and points that must be black
// under it.
struct FillCase {
  const char* name;
  Image::FillMethod method;
  // What the number means depends on the method: 0 is left for horizontal but bottom for vertical
  // and radial fills, 1 is right or top, and 2 is the top of a radial fill.
  int origin;
  float amount;
  bool clockwise;
  std::vector<Vector2> shown;
  std::vector<Vector2> hidden;
};

// The points follow from the share. A quarter from the right of a 60-unit square keeps x from 15
// to 30, so 22 is shown and 10 is not. A clockwise quarter from the bottom sweeps towards the left
// and fills the lower left quadrant; counter-clockwise it fills the lower right. Three quarters
// clockwise from the top leave just the upper left empty.
TEST_F(RenderModuleTest, FilledImagesShowTheirShare) {
  // A 60 × 60 square at the canvas centre; points are offsets from its centre.
  const std::vector<FillCase> cases = {
      {"horizontal from left", Image::FillMethod::Horizontal, 0, 0.5f, true, {{-20, 0}, {-2, 20}}, {{2, 0}, {20, -20}}},
      {"horizontal from right", Image::FillMethod::Horizontal, 1, 0.25f, true, {{22, 0}}, {{10, 0}, {-20, 0}}},
      {"vertical from bottom", Image::FillMethod::Vertical, 0, 0.5f, true, {{0, -20}}, {{0, 20}}},
      {"vertical from top", Image::FillMethod::Vertical, 1, 0.5f, true, {{0, 20}}, {{0, -20}}},
      {"radial from bottom clockwise",
       Image::FillMethod::Radial360,
       0,
       0.25f,
       true,
       {{-15, -15}},
       {{15, -15}, {15, 15}, {-15, 15}}},
      {"radial from bottom counter-clockwise",
       Image::FillMethod::Radial360,
       0,
       0.25f,
       false,
       {{15, -15}},
       {{-15, -15}, {15, 15}, {-15, 15}}},
      {"radial from top, three quarters",
       Image::FillMethod::Radial360,
       2,
       0.75f,
       true,
       {{15, 15}, {15, -15}, {-15, -15}},
       {{-15, 15}}},
      {"radial empty", Image::FillMethod::Radial360, 0, 0.f, true, {}, {{15, 15}, {-15, -15}}},
  };
  // One image serves all the cases, so each case sets all four fill fields and nothing carries
  // over from the case before.
  Image* image = AddImage(canvas, "Fill", {0, 0}, {60, 60}, Color::white(), SolidSprite("Fill", Color::white()));
  image->type = Image::Type::Filled;
  for (const FillCase& c : cases) {
    SCOPED_TRACE(c.name);
    image->fillMethod = c.method;
    image->fillOrigin = c.origin;
    image->fillAmount = c.amount;
    image->fillClockwise = c.clockwise;
    Frame();
    for (Vector2 p : c.shown) EXPECT_TRUE(Near(At(p.x, p.y), kWhite)) << "at " << p.x << ", " << p.y;
    for (Vector2 p : c.hidden) EXPECT_TRUE(Near(At(p.x, p.y), kBlack)) << "at " << p.x << ", " << p.y;
  }
}

TEST_F(RenderModuleTest, SlicedSpriteKeepsItsCornersAtBorderSize) {
  // 30 × 30 picture: red 10-pixel corners, green edges, blue middle.
  SpriteCanvas paint(30, 30);
  paint.Clear(Color{0, 1, 0, 1});
  // Clearing to green first leaves the edges green once the middle and the four corners are
  // painted over it.
  paint.FillRoundedRect({10, 10, 10, 10}, 0, Color{0, 0, 1, 1});
  for (Vector2 corner : {Vector2{0, 0}, Vector2{20, 0}, Vector2{0, 20}, Vector2{20, 20}}) {
    paint.FillRoundedRect({corner.x, corner.y, 10, 10}, 0, Color{1, 0, 0, 1});
  }
  SpritePtr frameSprite = paint.ToSprite("Frame");
  frameSprite->borderLeft = frameSprite->borderRight = frameSprite->borderTop = frameSprite->borderBottom = 10;
  Image* image = AddImage(canvas, "Panel", {0, 0}, {120, 60}, Color::white(), frameSprite);
  image->type = Image::Type::Sliced;
  Frame();
  // The panel reaches 60 units sideways and 30 up, so (-55, 25) is 5 units in from both edges and
  // inside the 10-unit corner. (-45, 0) is 15 units in from the left, just past the border, and
  // must already show the middle.
  EXPECT_TRUE(Near(At(-55, 25), kRed));  // corner stays 10 × 10
  EXPECT_TRUE(Near(At(55, -25), kRed));
  EXPECT_TRUE(Near(At(-45, 0), kBlue));   // stretched only in the middle
  EXPECT_TRUE(Near(At(-55, 0), kGreen));  // left edge
  EXPECT_TRUE(Near(At(0, 25), kGreen));   // top edge
  EXPECT_TRUE(Near(At(0, 0), kBlue));

  image->type = Image::Type::Simple;
  Frame();
  // Unsliced, the picture is stretched 4 times across and 2 times down. The point is 15 units from
  // the left and 5 from the top, which is picture pixel (3.75, 2.5), inside the red corner.
  EXPECT_TRUE(Near(At(-45, 25), kRed));  // stretched: the corner now spans 40 units
}

// A 20 × 10 sprite fits a 40 × 40 rectangle at twice its size, as 40 × 20 around the centre. It
// reaches 10 units up, so y = 8 is covered and y = 15 is left empty.
TEST_F(RenderModuleTest, PreserveAspectFitsTheSpriteInsideTheRectangle) {
  SpriteCanvas paint(20, 10);
  paint.Clear(Color::white());
  Image* image = AddImage(canvas, "Wide", {0, 0}, {40, 40}, Color::white(), paint.ToSprite("Wide"));
  image->preserveAspect = true;
  Frame();
  EXPECT_TRUE(Near(At(0, 0), kWhite));
  EXPECT_TRUE(Near(At(15, 8), kWhite));
  EXPECT_TRUE(Near(At(0, 15), kBlack));
}

TEST_F(RenderModuleTest, SpriteChangesAreUploadedAndGoneSpritesReleased) {
  SpriteCanvas paint(4, 4);
  paint.Clear(Color{1, 0, 0, 1});
  SpritePtr sprite = paint.ToSprite("Changing");
  Image* image = AddImage(canvas, "Image", {0, 0}, {20, 20}, Color::white(), sprite);
  Frame();
  EXPECT_TRUE(Near(At(0, 0), kRed));
  paint.Clear(Color{0, 0, 1, 1});
  // Writes the new picture into the same sprite object, so the renderer has to notice changed
  // contents rather than a new pointer, and must still hold one texture for it afterwards.
  paint.CopyTo(*sprite);
  Frame();
  EXPECT_TRUE(Near(At(0, 0), kBlue));
  EXPECT_EQ(render->sceneRenderer().spriteTextures().size(), 1u);

  // Both the image's reference and the local one have to go, since either would keep the sprite
  // alive. The image itself stays and is drawn as a plain rectangle in its white tint.
  image->sprite = nullptr;
  sprite.reset();
  Frame();
  EXPECT_EQ(render->sceneRenderer().spriteTextures().size(), 0u);
  EXPECT_TRUE(Near(At(0, 0), kWhite));
}

TEST_F(RenderModuleTest, ASpriteUploadedInManyBandsShowsEveryRowWhereItBelongs) {
  // As wide as the screen and as tall: uploaded a band of rows at a time, each pixel its own.
  auto sprite = std::make_shared<Sprite>();
  sprite->name = "Rows";
  sprite->width = kScreen.width;
  sprite->height = kScreen.height;
  for (int y = 0; y < kScreen.height; ++y) {
    for (int x = 0; x < kScreen.width; ++x) {
      // Red holds x and green holds y, which both fit in a byte on a 200 × 100 screen, so no two
      // pixels are alike and a misplaced row or column shows. Blue mixes both: at (199, 99) it is
      // 496 & 255 = 240. Alpha is full, so nothing is lost to blending.
      sprite->pixels().push_back(static_cast<std::uint32_t>(x) | static_cast<std::uint32_t>(y) << 8 |
                                 static_cast<std::uint32_t>((x + 3 * y) & 255) << 16 | 0xFF000000u);
    }
  }
  sprite->version = 1;
  AddImage(canvas, "Image", {0, 0}, {static_cast<float>(kScreen.width), static_cast<float>(kScreen.height)},
           Color::white(), sprite);
  Frame();
  // Mismatches are counted and checked once, so a misplaced band gives one failure instead of
  // thousands.
  int wrong = 0;
  for (int y = 0; y < kScreen.height; ++y) {
    for (int x = 0; x < kScreen.width; ++x) {
      const Pixel p = PixelIn(frame, kScreen.width, x, y);
      wrong += p.r != x || p.g != y || p.b != ((x + 3 * y) & 255);
    }
  }
  EXPECT_EQ(wrong, 0);
}

TEST_F(RenderModuleTest, APictureShownSmallerIsPaintedAtTheSizeShownAndAgainOnceItSettlesAtAnother) {
  SpriteCanvas paint(80, 40);
  paint.FillRoundedRect({0.f, 0.f, 40.f, 40.f}, 0.f, Color{1, 0, 0, 1});
  paint.FillRoundedRect({40.f, 0.f, 40.f, 40.f}, 0.f, Color{0, 0, 1, 1});
  paint.FillCircle({60.f, 20.f}, 12.f, Color{0, 1, 0, 1});
  SpritePtr sprite = paint.ToSprite("Picture");
  Image* image = AddImage(canvas, "Image", {0, 0}, {40, 20}, Color::white(), sprite);
  // Counts texture uploads since the renderer began, so the checks below compare running totals:
  // 1, 1 again, 2, then 3.
  const auto writes = [&] { return render->sceneRenderer().spriteTextures().writes(); };

  Frame();
  EXPECT_EQ(sprite->timesPainted(), 0) << "the full-size picture is never painted";
  EXPECT_EQ(sprite->timesPaintedAtSize(), 1);
  EXPECT_EQ(writes(), 1u);
  // On screen, one texel a pixel, exactly the picture painted at the size shown.
  const std::vector<std::uint32_t> shown = paint.PaintAt(40, 20);
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 40; ++x) {
      const std::uint32_t texel = shown[static_cast<std::size_t>(y * 40 + x)];
      const Pixel want{static_cast<int>(texel & 0xFF), static_cast<int>(texel >> 8 & 0xFF),
                       static_cast<int>(texel >> 16 & 0xFF), 255};
      // The 40 × 20 image is centred on pixel (100, 50), so its top left pixel is (80, 40).
      ASSERT_TRUE(Near(PixelIn(frame, kScreen.width, 80 + x, 40 + y), want, 0)) << "at " << x << ", " << y;
    }
  }

  // A size held one frame (as in an animation) reuses the texture; held two, it is painted there.
  image->transform().sizeDelta = {60, 30};
  Frame();
  EXPECT_EQ(writes(), 1u);
  Frame();
  EXPECT_EQ(writes(), 2u);
  EXPECT_EQ(sprite->timesPaintedAtSize(), 2);
  // At 60 × 30 the picture is scaled by 0.75. The point (20, 0) is picture pixel (66.7, 20),
  // within 12 of the circle's centre at (60, 20) and so green; (28, 12) is (77.3, 4), well outside
  // the circle and so blue.
  EXPECT_TRUE(Near(At(-20, 0), kRed));
  EXPECT_TRUE(Near(At(20, 0), kGreen));
  EXPECT_TRUE(Near(At(28, 12), kBlue));
  EXPECT_EQ(sprite->timesPainted(), 0);

  // Shown larger than it is drawn, the picture is uploaded at its own size as before.
  image->transform().sizeDelta = {160, 80};
  // A single frame is enough here: unlike the smaller size above, the full-size picture does not
  // wait for a second frame at the same size.
  Frame();
  EXPECT_EQ(sprite->timesPainted(), 1);
  EXPECT_EQ(writes(), 3u);
}

TEST_F(RenderModuleTest, APaintedSpriteIsPaintedWhenFirstDrawnAndLetsGoOfItsPixelsOnceUploaded) {
  SpriteCanvas paint(8, 8);
  paint.Clear(Color{1, 0, 0, 1});
  SpritePtr sprite = paint.ToSprite("Lazy");
  Image* image = AddImage(canvas, "Image", {0, 0}, {20, 20}, Color::white(), sprite);
  // Hidden before the first frame, so that nothing has had a reason to paint the sprite yet.
  image->gameObject()->SetActive(false);
  Frame();
  EXPECT_FALSE(sprite->painted()) << "a hidden image costs no painting";

  image->gameObject()->SetActive(true);
  Frame();
  EXPECT_TRUE(Near(At(0, 0), kRed));
  EXPECT_FALSE(sprite->painted()) << "the texture holds the picture; the sprite can paint it again";
  Frame();
  EXPECT_TRUE(Near(At(0, 0), kRed));

  // A sprite whose pixels were handed out for writing keeps them, and shows the change.
  sprite->pixels().assign(64, 0xFFFF0000u);  // blue
  // Pixels written directly are followed by a higher version number; CopyTo() in the tests above
  // needs no such step from its caller.
  ++sprite->version;
  Frame();
  EXPECT_TRUE(Near(At(0, 0), kBlue));
  EXPECT_TRUE(sprite->painted());
  // Reads through a const reference, so the check does not itself ask for the pixels for writing.
  EXPECT_EQ(std::as_const(*sprite).pixels().size(), 64u);
}

// Two images share one sprite under different tints, so there are two tinted entries. The first
// frame is compared with the second, which draws from the copies, and a difference of up to 2 a
// channel is allowed for rounding.
TEST_F(RenderModuleTest, SteadyTintedSpritesDrawTheSameFromTheirTintedCopy) {
  SpriteCanvas paint(16, 16);
  paint.FillCircle({8, 8}, 7.5f, Color{1, 1, 1, 0.8f});
  SpritePtr dot = paint.ToSprite("Dot");
  AddImage(canvas, "Steady", {-40, 0}, {40, 40}, Color{1, 0.5f, 0.25f, 0.9f}, dot);
  Image* fading = AddImage(canvas, "Fading", {40, 0}, {40, 40}, Color{0, 1, 0, 1}, dot);
  Frame();
  // A copy is needed because the next Frame() overwrites `frame`.
  const std::vector<std::uint8_t> direct = frame;
  EXPECT_EQ(render->sceneRenderer().tintedTextures().size(), 2u);
  Frame();  // both unchanged: copies are made and used
  int worst = 0;
  for (std::size_t i = 0; i < frame.size(); ++i) worst = std::max(worst, std::abs(frame[i] - direct[i]));
  EXPECT_LE(worst, 2);
  // Each step changes the tint, from alpha 0.9 down to 0.5. The count must stay at 2 throughout,
  // or a long fade would gather one texture a frame.
  for (int i = 1; i <= 5; ++i) {
    fading->color.a = 1.f - 0.1f * static_cast<float>(i);
    Frame();
    EXPECT_EQ(render->sceneRenderer().tintedTextures().size(), 2u);  // the fade keeps no old copies
  }
  // 255 × 0.8 × 0.5 = 102 over black.
  EXPECT_TRUE(Near(At(40, 0), {0, 102, 0}, 4));  // sprite alpha 0.8 times tint alpha 0.5
}

TEST_F(RenderModuleTest, ParticlesDrawAtTheirWorldPosition) {
  GameObject* effect = canvas->CreateChild("Effect");
  effect->transform().SetAnchoredPosition({40, 0});
  auto* particles = effect->AddComponent<ParticleSystem>();
  particles->burstCount = 1;
  // Equal minimum and maximum values leave nothing to chance, and with no speed or gravity the one
  // particle stays where it was emitted. Its lifetime of 10 keeps it alive through the frame that
  // is drawn.
  particles->speedMin = particles->speedMax = 0;
  particles->gravity = 0;
  particles->sizeMin = particles->sizeMax = 20;
  particles->lifetimeMin = particles->lifetimeMax = 10;
  particles->startColor = Color{1, 0, 0, 1};
  particles->Play();
  Frame();
  const Pixel centre = At(40, 0);
  EXPECT_GT(centre.r, 200);
  EXPECT_EQ(centre.g, 0);
  EXPECT_TRUE(Near(At(0, 0), kBlack));
}

// The target has the screen's size, so rendering into it outside a step must give the same bytes
// as the frame already read back. The half-transparent image matters for the copy to RGB24: it
// must carry the blended colour over as it is, without applying alpha again.
TEST_F(RenderModuleTest, CameraRenderFillsTheTargetTextureAndReadPixelsKeepsRgb) {
  AddImage(canvas, "Red", {-50, 0}, {20, 20}, Color{1, 0, 0, 1});
  AddImage(canvas, "Half", {50, 0}, {20, 20}, Color{0, 1, 1, 0.5f});
  Frame();
  auto target = std::make_shared<RenderTexture>();
  target->width = kScreen.width;
  target->height = kScreen.height;
  target->depthBits = 24;
  camera->targetTexture = target;
  camera->Render();
  camera->targetTexture = nullptr;
  ASSERT_EQ(target->rgba.size(), frame.size());
  EXPECT_EQ(target->rgba, frame);  // the same picture the screen shows

  Texture2D shot;
  shot.format = Texture2D::Format::RGB24;
  shot.ReadPixels(*target);
  shot.Apply();
  ASSERT_EQ(shot.pixels.size(), static_cast<std::size_t>(kScreen.width * kScreen.height * 3));
  for (Vector2 p : {Vector2{-50, 0}, Vector2{50, 0}, Vector2{0, 30}}) {
    // Index of the pixel in rows from the top: (50, 0) is row 50, column 150, so 50 × 200 + 150 =
    // 10150. With three bytes a pixel its red is byte 30450.
    const std::size_t i =
        static_cast<std::size_t>((50 - static_cast<int>(p.y)) * kScreen.width + 100 + static_cast<int>(p.x));
    const Pixel want = At(p.x, p.y);
    EXPECT_EQ(shot.pixels[i * 3], want.r);
    EXPECT_EQ(shot.pixels[i * 3 + 1], want.g);
    EXPECT_EQ(shot.pixels[i * 3 + 2], want.b);
  }
}

TEST_F(RenderModuleTest, TargetSetDuringAFrameReceivesThatFrameAndTheScreenStillShowsIt) {
  AddImage(canvas, "Red", {0, 0}, {20, 20}, Color{1, 0, 0, 1});
  auto target = std::make_shared<RenderTexture>();
  target->width = 100;
  target->height = 50;
  // Set before the step and left set, so the engine's own frame has to fill both the target and
  // the screen, at different sizes.
  camera->targetTexture = target;
  Frame();
  EXPECT_TRUE(Near(At(0, 0), kRed));
  // Asserted rather than expected, because PixelIn() indexes the bytes without a bounds check.
  ASSERT_EQ(target->rgba.size(), 100u * 50u * 4u);
  // Half the pixels for the same view: the square is 10 wide around the target's centre.
  EXPECT_TRUE(Near(PixelIn(target->rgba, 100, 50, 25), kRed));
  EXPECT_TRUE(Near(PixelIn(target->rgba, 100, 58, 25), kBlack));
}

TEST_F(RenderModuleTest, ScreenshotSavesTheLastFrame) {
  AddImage(canvas, "Red", {-30, 10}, {30, 20}, Color{1, 0, 0, 1});
  AddImage(canvas, "Half", {30, -10}, {30, 20}, Color{0, 0, 1, 0.5f});
  Frame();
  // The process id in the name keeps test runs going on at the same time from overwriting each
  // other's file.
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("tessaro_render_screenshot_" + std::to_string(::getpid()) + ".png");
  ASSERT_TRUE(render->Screenshot(path.string()));
  SDL_Surface* loaded = IMG_Load(path.string().c_str());
  ASSERT_NE(loaded, nullptr);
  // Converts to bytes in the order red, green, blue, alpha, the order of `frame`, whatever layout
  // the loader chose.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  ASSERT_NE(rgba, nullptr);
  EXPECT_EQ(rgba->w, kScreen.width);
  EXPECT_EQ(rgba->h, kScreen.height);
  int differing = 0;
  for (int y = 0; y < rgba->h; ++y) {
    // Rows of a surface may be padded, so each one starts at a multiple of the pitch, while
    // `frame` is packed at four bytes a pixel.
    const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
    for (int x = 0; x < rgba->w * 4; ++x) differing += row[x] != frame[static_cast<std::size_t>(y * rgba->w * 4 + x)];
  }
  EXPECT_EQ(differing, 0);
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(loaded);
  std::filesystem::remove(path);
  // Saving must leave no temporary file beside the finished one.
  EXPECT_FALSE(std::filesystem::exists(path.string() + ".tmp"));
}

TEST_F(RenderModuleTest, ResizedHeadlessScreenRebuildsTheSurfaceAndKeepsDrawing) {
  AddImage(canvas, "Square", {0, 0}, {20, 20}, Color::white(), SolidSprite("Square", Color::white()));
  Frame();
  backend->Resize({100, 200});
  // Half the new height of 200, which keeps one unit to a pixel.
  camera->orthographicSize = 100;
  // Steps and reads back by hand, because Frame() insists on the fixture's width of 200 and At()
  // on its centre at (100, 50). The centre of the new screen is pixel (50, 100).
  engine.Step();
  std::vector<std::uint8_t> pixels;
  ScreenSize size;
  ASSERT_TRUE(backend->ReadFrame(pixels, size));
  ASSERT_EQ(size.width, 100);
  ASSERT_EQ(size.height, 200);
  EXPECT_TRUE(Near(PixelIn(pixels, 100, 50, 100), kWhite));
  EXPECT_TRUE(Near(PixelIn(pixels, 100, 5, 5), kBlack));
}

TEST_F(RenderModuleTest, NoCameraDrawsOneUnitPerPixelAroundTheOrigin) {
  AddImage(canvas, "Square", {30, 0}, {10, 10}, Color::white());
  // Takes the fixture's camera away, so `camera` must not be used after this. The view has to fall
  // back to the scale the camera gave, which is why At() still fits.
  engine.scene().DestroyImmediate(camera->gameObject());
  Frame();
  EXPECT_TRUE(Near(At(30, 0), kWhite));
  EXPECT_TRUE(Near(At(0, 0), kBlack));
}

// A screen at rest is not drawn again, and whatever changes what it would show draws it.
TEST_F(RenderModuleTest, ARestingScreenIsKeptUntilSomethingItShowsChanges) {
  SpriteCanvas paint(8, 8);
  paint.Clear(Color{1, 0, 0, 1});
  SpritePtr red = paint.ToSprite("Red");
  Image* image = AddImage(canvas, "Image", {0, 0}, {20, 20}, Color::white(), red);
  GameObject* group = canvas->CreateChild("Group");
  group->transform().Stretch();
  auto* fade = group->AddComponent<CanvasGroup>();
  Image* other = AddImage(group, "Other", {60, 0}, {20, 20}, Color{0, 1, 0, 1});

  // One change to the scene, with a point it affects and the colour expected there afterwards.
  struct Change {
    const char* what;
    std::function<void()> apply;
    float x, y;
    Pixel expected;
  };
  // The changes add up, so their order matters. The tint expects half blue because the sprite has
  // already turned blue; the white sprite then shows as (128, 128, 128) because that tint is still
  // on; and the background is seen at (60, 0) because the object there was hidden one step
  // earlier.
  const std::vector<Change> changes = {
      {"a move",
       [&] {
         image->transform().SetAnchoredPosition({-40, 0});
       },
       -40, 0, kRed},
      {"a turn", [&] { image->transform().SetLocalRotation(90); }, -40, 0, kRed},
      // A turned sprite goes through the same triangles every frame: only the upload shows it.
      {"the sprite's pixels",
       [&] {
         paint.Clear(Color{0, 0, 1, 1}), paint.CopyTo(*red);
       },
       -40, 0, kBlue},
      {"a tint",
       [&] {
         image->color = Color{0.5f, 0.5f, 0.5f, 1};
       },
       -40,
       0,
       {0, 0, 128}},
      {"another sprite", [&] { image->sprite = SolidSprite("White", Color::white()); }, -40, 0, {128, 128, 128}},
      {"a group's alpha", [&] { fade->alpha = 0.5f; }, 60, 0, {0, 128, 0}},
      {"an object hidden", [&] { other->gameObject()->SetActive(false); }, 60, 0, kBlack},
      {"the background",
       [&] {
         camera->backgroundColor = Color{0, 0, 1, 1};
       },
       60, 0, kBlue},
  };
  // Two frames settle the screen (the second makes the ready-tinted copies).
  Frame();
  Frame();
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    // Read anew each round, so the checks count the frames of this round alone: one kept while
    // nothing changes, then exactly one drawn for the change.
    const int drawn = render->framesDrawn(), kept = render->framesKept();
    const std::vector<std::uint8_t> before = frame;
    Frame();
    EXPECT_EQ(render->framesDrawn(), drawn) << "nothing changed, yet the frame was drawn";
    EXPECT_EQ(render->framesKept(), kept + 1);
    EXPECT_EQ(frame, before) << "a kept frame must still be what the screen shows";
    change.apply();
    Frame();
    EXPECT_EQ(render->framesDrawn(), drawn + 1);
    EXPECT_TRUE(Near(At(change.x, change.y), change.expected));
    Frame();  // a ready-tinted copy may take one more frame
  }
  render->redrawEveryFrame = true;
  const int drawn = render->framesDrawn();
  // The screen is at rest here and would be kept, so the extra drawn frame comes from the flag
  // alone.
  Frame();
  EXPECT_EQ(render->framesDrawn(), drawn + 1);
}

// A screen's opaque backdrop over the whole picture hides what lies under it, and what it
// hides is not even painted; anything less than such a backdrop hides nothing.
TEST_F(RenderModuleTest, WhatAnOpaqueFullScreenBackdropCoversIsNotDrawn) {
  Image* below = AddImage(canvas, "Below", {0, 0}, {20, 20}, Color::white());
  GameObject* screen = canvas->CreateChild("Screen");
  screen->transform().Stretch();
  auto* group = screen->AddComponent<CanvasGroup>();
  Image* backdrop = AddImage(screen, "Backdrop", {0, 0}, {200, 100}, Color{0, 0, 1, 1});
  AddImage(screen, "Above", {60, 0}, {20, 20}, Color{0, 1, 0, 1});

  // A step that alters the backdrop or its group, and whether the backdrop should then hide what
  // is under it. Steps build on one another, so each also undoes what the last one spoiled.
  struct Case {
    const char* what;
    std::function<void()> set;
    bool hides;
  };
  const std::vector<Case> cases = {
      {"an opaque backdrop", [] {}, true},
      {"a translucent backdrop", [&] { backdrop->color.a = 0.9f; }, false},
      {"a group that fades the backdrop", [&] { backdrop->color.a = 1, group->alpha = 0.99f; }, false},
      {"a backdrop short of one edge",
       [&] {
         // 98 units of height leave one row of pixels open at the top and one at the bottom, and
         // that is enough for the image below to be drawn.
         group->alpha = 1, backdrop->transform().sizeDelta = {200, 98};
       },
       false},
      {"a turned backdrop",
       [&] {
         // At 400 × 400 the backdrop still covers the whole screen when turned by 10 degrees, yet
         // a turned rectangle is not counted as a covering one.
         backdrop->transform().sizeDelta = {400, 400}, backdrop->transform().SetLocalRotation(10);
       },
       false},
      {"the backdrop again",
       [&] {
         backdrop->transform().sizeDelta = {200, 100}, backdrop->transform().SetLocalRotation(0);
       },
       true},
      {"the backdrop hidden", [&] { backdrop->gameObject()->SetActive(false); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new sprite each time: it is uploaded only if the image below is drawn (the one
    // before is released at the end of the frame, as nothing holds it any more).
    below->sprite = SolidSprite("Below", Color{1, 0, 0, 1});
    c.set();
    Frame();
    // The other images here have no sprite, so the texture count tells directly whether the image
    // below was drawn, even where the backdrop's colour would look the same either way.
    EXPECT_EQ(render->sceneRenderer().spriteTextures().size(), c.hides ? 0u : 1u);
    EXPECT_TRUE(Near(At(60, 0), kGreen)) << "what lies above the backdrop always shows";
    if (c.hides) {
      EXPECT_TRUE(Near(At(0, 0), kBlue));
    }
  }
  // The last case hid the backdrop, so the image below is now in plain view.
  EXPECT_TRUE(Near(At(0, 0), kRed));
}

TEST(PngTest, SaveAndLoadRoundTripKeepsEveryByte) {
  constexpr int w = 7, h = 5;
  std::vector<std::uint8_t> rgba(w * h * 4);
  // The product wraps round in a byte, as at i = 7, where 270 becomes 14. Alpha varies along with
  // the colours, so the file must keep the colour of partly transparent pixels exactly. Unequal
  // sides would expose a swapped width and height.
  for (std::size_t i = 0; i < rgba.size(); ++i) rgba[i] = static_cast<std::uint8_t>(i * 37 + 11);
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("tessaro_png_round_trip_" + std::to_string(::getpid()) + ".png");
  ASSERT_TRUE(SavePng(path.string(), w, h, rgba));
  SpritePtr loaded = LoadSpriteFile(path.string(), "RoundTrip");
  ASSERT_NE(loaded, nullptr);
  ASSERT_EQ(loaded->width, w);
  ASSERT_EQ(loaded->height, h);
  std::vector<std::uint8_t> bytes(w * h * 4);
  // Compares the 32-bit pixels as they lie in memory with the bytes saved, once the size is known
  // to match.
  std::memcpy(bytes.data(), loaded->pixels().data(), bytes.size());
  EXPECT_EQ(bytes, rgba);
  std::filesystem::remove(path);

  // Three bytes cannot fill 7 × 5 pixels of four bytes each, which is 140, so saving reports
  // failure; so does a folder that does not exist.
  EXPECT_FALSE(SavePng(path.string(), w, h, std::vector<std::uint8_t>(3)));
  EXPECT_FALSE(SavePng("/nonexistent-folder/x.png", w, h, rgba));
}

}  // namespace
}  // namespace engine::testing
