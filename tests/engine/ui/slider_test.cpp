/*
 * Checks a slider's value rules, its visuals and its response to the pointer. The fixture wires a
 * fill and a handle to a 400 unit wide slider and collects each notified value in heard, so tests
 * can tell silent changes from announced ones.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/slider.h"
#include "ui_fixture.h"

namespace engine {
namespace {

class SliderTest : public testing::UiFixture {
 protected:
  SliderTest() {
    GameObject* root = AddImage(canvas, "Slider", {0, 0}, {400, 40})->gameObject();
    slider = root->AddComponent<Slider>();
    GameObject* fillArea = root->CreateChild("Fill Area");
    fillArea->transform().Stretch();
    fill = fillArea->CreateChild("Fill");
    // With a zero sizeDelta the fill is exactly as large as its anchors span, so moving an anchor
    // is enough to resize it.
    fill->transform().anchorMin = {0, 0};
    fill->transform().anchorMax = {0, 1};
    fill->transform().sizeDelta = {0, 0};
    GameObject* handleArea = root->CreateChild("Handle Slide Area");
    handleArea->transform().Stretch(20.f);  // the handle travels 360 units
    handle = handleArea->CreateChild("Handle");
    handle->transform().sizeDelta = {40, 40};
    slider->fillRect = fill;
    slider->handleRect = handle;
    slider->onValueChanged.AddListener([this](float v) { heard.push_back(v); });
  }
  Slider* slider = nullptr;
  GameObject* fill = nullptr;
  GameObject* handle = nullptr;
  std::vector<float> heard;
};

// With whole numbers 3.4 becomes 3, while 42 and -5 are clamped to 10 and 0. The final 7 is set
// silently, so heard ends at 0.
TEST_F(SliderTest, ValueIsClampedRoundedAndHeardOnlyWhenItChanges) {
  slider->minValue = 0;
  slider->maxValue = 10;
  slider->wholeNumbers = true;
  slider->SetValue(3.4f);
  slider->SetValue(3.2f);  // rounds to the same 3
  slider->SetValue(42.f);
  slider->SetValue(-5.f);
  slider->SetValueWithoutNotify(7.f);
  EXPECT_EQ(heard, (std::vector<float>{3.f, 10.f, 0.f}));
  EXPECT_FLOAT_EQ(slider->value(), 7.f);
  EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.7f);
}

TEST_F(SliderTest, FillAndHandleFollowTheValue) {
  slider->minValue = 0;
  slider->maxValue = 10;
  slider->SetValue(2.5f);
  EXPECT_FLOAT_EQ(fill->transform().anchorMax.x, 0.25f);
  // A quarter of the 400 unit fill area.
  EXPECT_FLOAT_EQ(fill->transform().size().x, 100.f);
  EXPECT_FLOAT_EQ(handle->transform().anchorMin.x, 0.25f);
  EXPECT_NEAR(handle->transform().position().x, -180.f + 0.25f * 360.f, 1e-3f);

  slider->direction = Slider::Direction::RightToLeft;
  // Assigning direction does not redraw by itself here; this call moves the anchors so that the
  // fill grows from the right edge.
  slider->UpdateVisuals();
  EXPECT_FLOAT_EQ(fill->transform().anchorMin.x, 0.75f);
  EXPECT_FLOAT_EQ(fill->transform().anchorMax.x, 1.f);
}

// The value is the pointer's share of the handle's 360 units: (-90 + 180) / 360 = 0.25, then (90 +
// 180) / 360 = 0.75. Beyond the end it is clamped to 1.
TEST_F(SliderTest, PressingAndDraggingSetTheValueFromThePointer) {
  slider->minValue = 0;
  slider->maxValue = 1;
  Down({-180 + 90, 0});  // a quarter along the handle's slide area
  engine.Step();
  EXPECT_NEAR(slider->value(), 0.25f, 1e-4f);
  Move({90, 300});  // off the slider: only x counts
  engine.Step();
  EXPECT_NEAR(slider->value(), 0.75f, 1e-4f);
  Move({1000, 0});
  Up({1000, 0});
  engine.Step();
  EXPECT_FLOAT_EQ(slider->value(), 1.f);
  ASSERT_FALSE(heard.empty());
  EXPECT_FLOAT_EQ(heard.back(), 1.f);

  slider->interactable = false;
  // The left end would give 0 if the press were accepted.
  Down({-180, 0});
  engine.Step();
  EXPECT_FLOAT_EQ(slider->value(), 1.f);
}

}  // namespace
}  // namespace engine
