/*
 * Checks that a toggle flips on clicks and code changes, shows its checkmark to match, and
 * notifies listeners of real changes. The fixture records each notification in heard.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/toggle.h"
#include "ui_fixture.h"

namespace engine {
namespace {

class ToggleTest : public testing::UiFixture {
 protected:
  ToggleTest() {
    GameObject* root = AddImage(canvas, "Toggle", {0, 0}, {100, 100})->gameObject();
    check = AddImage(root, "Checkmark", {0, 0}, {60, 60});
    check->raycastTarget = false;
    toggle = root->AddComponent<Toggle>();
    toggle->graphic = check;
    toggle->onValueChanged.AddListener([this](bool on) { heard.push_back(on); });
  }
  Toggle* toggle = nullptr;
  Image* check = nullptr;
  std::vector<bool> heard;
};

TEST_F(ToggleTest, ClickFlipsAndTheCheckmarkShowsOnlyWhenOn) {
  // Sets a known state without notifying and brings the checkmark in line with it, so heard starts
  // empty.
  toggle->SetIsOnWithoutNotify(false);
  EXPECT_FALSE(check->enabled());
  Tap({0, 0});
  EXPECT_TRUE(toggle->isOn());
  EXPECT_TRUE(check->enabled());
  // The checkmark is visible now and covers this point, but it is no raycast target, so the
  // toggle's own image takes the hit.
  Tap({10, 10});
  EXPECT_FALSE(toggle->isOn());
  EXPECT_FALSE(check->enabled());
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

TEST_F(ToggleTest, CodeChangesNotifyOnlyWhenTheStateChanges) {
  toggle->SetIsOn(false);  // already off
  toggle->SetIsOn(true);
  toggle->SetIsOn(true);
  // Turns the toggle off and hides the checkmark, yet adds no entry to heard.
  toggle->SetIsOnWithoutNotify(false);
  EXPECT_EQ(heard, (std::vector<bool>{true}));
  EXPECT_FALSE(check->enabled());
}

TEST_F(ToggleTest, NotInteractableIgnoresClicks) {
  toggle->interactable = false;
  Tap({0, 0});
  EXPECT_FALSE(toggle->isOn());
  EXPECT_TRUE(heard.empty());
}

}  // namespace
}  // namespace engine
