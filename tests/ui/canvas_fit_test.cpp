/*
 * Checks that CanvasFit compares the screen's height-to-width ratio with that of the reference
 * size and sets the scaler's match from it, both when the component starts and when the window
 * changes shape.
 */
#include "ui/canvas_fit.h"

#include <gtest/gtest.h>

#include "shell_fixture.h"

namespace game::testing {
namespace {

class CanvasFitTest : public ShellFixture {};

TEST_F(CanvasFitTest, TheScreenShapeChoosesTheMatch) {
  struct Case {
    int width, height;
    float systemNum;
    float match;
  };
  // A tall phone scales by width, a tablet (wider than the reference) by height, and the
  // reference shape itself by width.
  const Case cases[] = {
      {1080, 2400, 2.2222f, 0.f}, {1536, 2048, 1.3333f, 1.f}, {1080, 1920, 1.7778f, 0.f}, {1920, 1080, 0.5625f, 1.f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height);
    backend->Resize({c.width, c.height});
    // No case expects 0.5, so a component that leaves the scaler alone fails. 1536x2048 gives 2048
    // / 1536 = 1.3333, below 1.7778, hence a match of 1.
    scaler->matchWidthOrHeight = 0.5f;
    auto* fit = canvas->AddComponent<CanvasFit>();
    engine->Step();
    EXPECT_EQ(fit->GameCanvas.get(), scaler);
    EXPECT_NEAR(fit->SystemNum, c.systemNum, 1e-3);
    EXPECT_NEAR(fit->CanvasNum, 1.7778f, 1e-3);
    EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, c.match);
    // The step completes the removal, so the next case starts without an older CanvasFit on the
    // canvas.
    engine->scene().Destroy(fit);
    engine->Step();
  }
}

TEST_F(CanvasFitTest, AWindowThatChangesShapeIsFittedAgain) {
  auto* fit = canvas->AddComponent<CanvasFit>();
  engine->Step();
  EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, 0.f);
  backend->Resize({1536, 2048});
  engine->Step();
  EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, 1.f);
  EXPECT_NEAR(fit->SystemNum, 1.3333f, 1e-3);
  backend->Resize({1080, 2400});
  engine->Step();
  EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, 0.f);
}

}  // namespace
}  // namespace game::testing
