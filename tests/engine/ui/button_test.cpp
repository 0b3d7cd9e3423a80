/*
 * Sends simulated pointer events to a button and checks its clicks and its tint. The fixture
 * builds a 300 x 120 button at the centre with a click counter already listening, and the tests
 * drive it with taps or with separate down, move and up events. Results are read from the counter
 * and from the image's colour, mostly after an engine step has let the button react.
 */
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "ui_fixture.h"

namespace engine {
namespace {

class ButtonTest : public testing::UiFixture {
 protected:
  ButtonTest() {
    image = AddImage(canvas, "btn-Play", {0, 0}, {300, 120});
    image->color = {0.5f, 1.f, 1.f, 1.f};
    button = image->gameObject()->AddComponent<Button>();
    button->onClick.AddListener([this] { ++clicks; });
  }
  Image* image = nullptr;
  Button* button = nullptr;
  int clicks = 0;
};

TEST_F(ButtonTest, ClickCallsEveryListenerInOrder) {
  std::vector<int> order;
  button->onClick.AddListener([&] { order.push_back(1); });
  // The id is kept so that this one listener can be removed without touching the others.
  const ListenerId second = button->onClick.AddListener([&] { order.push_back(2); });
  Tap({0, 0});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(order, (std::vector<int>{1, 2}));

  button->onClick.RemoveListener(second);
  // Off centre but still a hit: the button reaches 150 by 60 from its middle.
  Tap({100, 40});
  EXPECT_EQ(order, (std::vector<int>{1, 2, 1}));
  EXPECT_EQ(clicks, 2);

  // This removes the fixture's counter as well, so the count stays at 2.
  button->onClick.RemoveAllListeners();
  Tap({0, 0});
  EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonTest, NoClickWhenNotInteractableOrInAGroupThatForbidsIt) {
  GameObject* window = canvas->CreateChild("Window");
  window->transform().Stretch();
  auto* group = window->AddComponent<CanvasGroup>();
  // The group can only forbid clicks on what lies below it, so the button has to move under the
  // window first.
  button->gameObject()->SetParent(window);

  struct Case {
    const char* what;
    bool interactable;
    bool groupInteractable;
    int clicks;
  };
  for (const Case c :
       {Case{"both allow", true, true, 1}, Case{"button off", false, true, 0}, Case{"group off", true, false, 0}}) {
    SCOPED_TRACE(c.what);
    clicks = 0;
    button->interactable = c.interactable;
    group->interactable = c.groupInteractable;
    Tap({0, 0});
    button->Press();
    // Each round tries two ways in, a pointer tap and a direct Press. Both are gated alike, so the
    // count is two or none.
    EXPECT_EQ(clicks, 2 * c.clicks);
  }
}

TEST_F(ButtonTest, ReleaseAfterDraggingOffTheButtonIsNoClick) {
  Down({0, 0});
  // Far above the button's upper edge at 60, so the release no longer lands on it.
  Move({0, 400});
  Up({0, 400});
  engine.Step();
  EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, TintHoldsWhilePressedAndGivesBackTheColour) {
  button->transition = Button::Transition::ColorTint;
  button->targetGraphic = image;
  button->pressedColor = {0.5f, 0.5f, 0.5f, 1.f};
  Down({0, 0});
  engine.Step();
  // The pressed colour multiplies the image's own: 0.5 x 0.5 = 0.25 for red, 1 x 0.5 = 0.5 for
  // green and blue.
  EXPECT_TRUE(ColorsEqual(image->color, {0.25f, 0.5f, 0.5f, 1.f}));
  Up({0, 0});
  engine.Step();
  EXPECT_TRUE(ColorsEqual(image->color, {0.5f, 1.f, 1.f, 1.f}));

  // A colour set during the press (a theme switch) is kept.
  Down({0, 0});
  engine.Step();
  // The release must not write back the colour from before the press, or this change would be
  // lost.
  image->color = Color::black();
  Up({0, 0});
  engine.Step();
  EXPECT_TRUE(ColorsEqual(image->color, Color::black()));

  // A press the event system forgets (input blocked) gives the colour back in the same frame.
  image->color = Color::white();
  Down({0, 0});
  engine.Step();
  EXPECT_FALSE(ColorsEqual(image->color, Color::white()));
  // No release follows this press, so the tint has to end without one.
  events->SetEnabled(false);
  engine.Step();
  EXPECT_TRUE(ColorsEqual(image->color, Color::white()));
}

}  // namespace
}  // namespace engine
