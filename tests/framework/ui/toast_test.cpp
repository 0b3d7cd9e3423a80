/*
 * Checks where a toast is placed, how long it stays and how it is drawn. Placement is a static
 * calculation tested without an engine, while the other tests show toasts through the static calls
 * and read the shared instance back. Hiding runs on scaled time, and a later toast does not cancel
 * a hide that is already pending. Size, position and style are read only after a frame has been
 * stepped, because drawing works them out.
 */
#include "framework/ui/toast.h"

#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "framework/core/zarnith.h"
#include "ui_fixture.h"

namespace zarnith {
namespace {

using testing::InputTest;

TEST(ToastPlacement, PlacesTheBoxAtEachOfTheNinePositions) {
  const struct {
    Position where;
    float x;
    float y;
  } cases[] = {
      {Position::TopLeft, 0, 0},       {Position::TopRight, 780, 0},       {Position::TopCenter, 390, 0},
      {Position::BottomLeft, 0, 1870}, {Position::BottomRight, 780, 1870}, {Position::BottomCenter, 390, 1870},
      {Position::Center, 390, 935},    {Position::CenterLeft, 0, 935},     {Position::CenterRight, 780, 935},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.where));
    // Coordinates are the box's top left corner with y going down. For a box of 300 by 50, right
    // is 1080 - 300 = 780, centre is 540 - 150 = 390, bottom is 1920 - 50 = 1870 and middle is 960
    // - 25 = 935.
    EXPECT_EQ(Toast::Place(c.where, 1080, 1920, 300.f, 50.f), (engine::Vector2{c.x, c.y}));
  }
}

TEST(ToastPlacement, HalvesTheScreenInWholePixelsAndTheBoxExactly) {
  // 1081 / 2 is 540 while 301 / 2 is 150.5.
  EXPECT_EQ(Toast::Place(Position::Center, 1081, 1921, 301.f, 51.f), (engine::Vector2{389.5f, 934.5f}));
  // The far edges need no halving, so the odd sizes give whole numbers: 1081 - 301 and 1921 - 51.
  EXPECT_EQ(Toast::Place(Position::BottomRight, 1081, 1921, 301.f, 51.f), (engine::Vector2{780.f, 1870.f}));
}

class ToastTest : public InputTest {};

TEST_F(ToastTest, ShowsForTheDurationAtThePositionThenEmpties) {
  Toast::MakeText("Hello", 2.f, Position::TopLeft);
  EXPECT_TRUE(Toast::IsVisible());
  RunUntil(1.95);
  EXPECT_TRUE(Toast::IsVisible());
  EXPECT_EQ(Toast::Instance()->text, "Hello");
  RunUntil(2.05);
  EXPECT_FALSE(Toast::IsVisible());
  // Running out clears the text, unlike Dispose and a scene change, which keep it.
  EXPECT_EQ(Toast::Instance()->text, "");
}

TEST_F(ToastTest, ShorterFormsUseThreeSecondsAtTheBottomCentre) {
  Toast::MakeText("c");
  EXPECT_EQ(Toast::Instance()->_Position, Position::BottomCenter);
  RunUntil(2.95);
  EXPECT_TRUE(Toast::IsVisible());
  RunUntil(3.05);
  EXPECT_FALSE(Toast::IsVisible());
  Toast::MakeText("a", Position::Center);
  EXPECT_EQ(Toast::Instance()->_Position, Position::Center);
  // This toast was made at about 3.05 s, so its three seconds end near 6.05, between the two
  // checks.
  RunUntil(6.0);
  EXPECT_TRUE(Toast::IsVisible());
  RunUntil(6.1);
  EXPECT_FALSE(Toast::IsVisible());
  Toast::MakeText("b", 1.f);
  EXPECT_EQ(Toast::Instance()->_Position, Position::BottomCenter);
  // Made at about 6.1 s with one second to show, so it goes near 7.1.
  RunUntil(7.05);
  EXPECT_TRUE(Toast::IsVisible());
  RunUntil(7.15);
  EXPECT_FALSE(Toast::IsVisible());
  EXPECT_EQ(Toast::LENGHT_SHORT, 3.f);
  EXPECT_EQ(Toast::LENGHT_LONG, 5.f);
}

TEST_F(ToastTest, AnEarlierPendingHideAlsoHidesANewerToast) {
  Toast::MakeText("first");
  RunUntil(2.0);
  Toast::MakeText("second");
  RunUntil(2.95);
  EXPECT_TRUE(Toast::IsVisible());
  // The second toast alone would last until 5.0, but the hide set by the first one at 3.0 still
  // fires and takes it down.
  RunUntil(3.05);
  EXPECT_FALSE(Toast::IsVisible());
}

TEST_F(ToastTest, StandsStillWhileTheHostTimeIsStopped) {
  Toast::MakeText("paused", 1.f);
  engine::Time::timeScale = 0.f;
  // Four seconds of frames pass against a duration of one, but the scaled clock does not move.
  Frames(40, 0.1);
  EXPECT_TRUE(Toast::IsVisible());
}

TEST_F(ToastTest, DisposeAndASceneChangeHideButKeepTheText) {
  Toast::MakeText("bye");
  Toast::Dispose();
  EXPECT_FALSE(Toast::IsVisible());
  EXPECT_EQ(Toast::Instance()->text, "bye");
  engine::SceneRegistry::Register("ToastNext", [](engine::Scene& scene) { scene.CreateRoot("Next"); });
  Toast::MakeText("again");
  Zarnith::LoadLevelAfterDelay("ToastNext", 0.f);
  // The load is not immediate even with a delay of zero, so frames are stepped before looking at
  // the toast.
  Frames(2);
  EXPECT_FALSE(Toast::IsVisible());
  EXPECT_EQ(Toast::Instance()->text, "again");
}

TEST_F(ToastTest, DrawsItsBoxInTheToastStyleWhereThePlacementSays) {
  Toast::MakeText("Saved", 3.f, Position::Center);
  Frames(1);
  const BoxStyle* style = Toast::Style();
  ASSERT_NE(style, nullptr);
  EXPECT_EQ(style->fontSize, 18);
  EXPECT_EQ(style->alignment, engine::TextAnchor::MiddleCenter);
  EXPECT_EQ(style->border, (RectOffset{6, 6, 6, 6}));
  EXPECT_EQ(style->textColor, engine::Color::white());
  EXPECT_EQ(style->fontStyle, BoxStyle::FontStyle::Normal);

  const Toast* toast = Toast::Instance();
  const engine::Vector2 needed = style->CalcSize("Saved");
  // Being wider than the padding alone shows that the text itself was measured.
  EXPECT_GT(needed.x, style->padding.left + style->padding.right);
  EXPECT_EQ(toast->position.width, needed.x);
  // The box takes the measured width as it is but adds 5 to the height, and the placement must use
  // these final sizes.
  EXPECT_EQ(toast->position.height, needed.y + 5.f);
  const engine::Vector2 corner =
      Toast::Place(Position::Center, 1080, 1920, toast->position.width, toast->position.height);
  EXPECT_EQ(toast->position.x, corner.x);
  EXPECT_EQ(toast->position.y, corner.y);

  engine::GameObject* overlay = engine.scene().Find("Toast Overlay");
  ASSERT_NE(overlay, nullptr);
  EXPECT_TRUE(overlay->activeSelf());
  EXPECT_EQ(overlay->Find("Box/Text")->GetComponent<engine::Text>()->text, "Saved");
  Toast::Dispose();
  Frames(1);
  // The overlay object is kept and only switched off, so the pointer from above can still be used.
  EXPECT_FALSE(overlay->activeSelf());
}

TEST_F(ToastTest, AStyleSetBeforeTheFirstDrawIsKept) {
  BoxStyle big = BoxStyle::DefaultBox();
  big.fontSize = 40;
  // Must come before the first frame that draws a toast, since the case is that drawing keeps a
  // style already set instead of replacing it with its own.
  Toast::SetStyle(big);
  Toast::MakeText("Large");
  Frames(1);
  EXPECT_EQ(Toast::Style()->fontSize, 40);
}

}  // namespace
}  // namespace zarnith
