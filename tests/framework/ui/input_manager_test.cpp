/*
 * Feeds keys and pointer events to the input manager and compares the touch events it raises, in
 * order, with an expected list. The fixture subscribes one handler per event, and each handler
 * appends a word to the shared raised vector, which the tests clear between cases. Taps are
 * translated by screen half and orientation, swipes by their distance along each axis, and arrow
 * keys directly. Events are only queued until the engine steps, so the lists are compared after a
 * Step.
 */
#include "framework/ui/input_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui_fixture.h"

namespace zarnith {
namespace {

using engine::PointerEvent;
using testing::InputTest;

class InputManagerTest : public InputTest {
 protected:
  InputManagerTest() {
    InputManager::OnTouchScreen.Add(this, [this] { raised.push_back("screen"); });
    InputManager::OnTouchLeft.Add(this, [this] { raised.push_back("left"); });
    InputManager::OnTouchRight.Add(this, [this] { raised.push_back("right"); });
    InputManager::OnTouchUp.Add(this, [this] { raised.push_back("up"); });
    InputManager::OnTouchDown.Add(this, [this] { raised.push_back("down"); });
  }
  // The events are static and would outlive the fixture, while their handlers capture it. Clear
  // drops them all, including the extra handler one test adds under another key.
  ~InputManagerTest() override {
    for (TouchEvent* event : {&InputManager::OnTouchScreen, &InputManager::OnTouchLeft, &InputManager::OnTouchRight,
                              &InputManager::OnTouchUp, &InputManager::OnTouchDown}) {
      event->Clear();
    }
  }

  /// A press, a move and a release on three frames, from `from` to `to` in screen pixels.
  void Swipe(engine::Vector2 from, engine::Vector2 to) {
    // Each phase gets a frame of its own, so the manager meets the press, the move and the release
    // one after another.
    Pointer(PointerEvent::Phase::Down, from);
    engine.Step(1.0 / 60.0);
    Pointer(PointerEvent::Phase::Move, to);
    engine.Step(1.0 / 60.0);
    Pointer(PointerEvent::Phase::Up, to);
    engine.Step(1.0 / 60.0);
  }

  // Member initialisers run before the constructor body, so the instance exists before the
  // handlers are added.
  InputManager* manager = InputManager::Instance();
  std::vector<std::string> raised;
};

using Raised = std::vector<std::string>;

TEST_F(InputManagerTest, TheSwipeLengthIsAFifthOfTheScreenHeight) {
  EXPECT_EQ(manager->dragDistance, 384.f);
  backend().Resize({640, 1001});
  // The singleton is made anew so that the distance comes from the new height: 1001 / 5 is cut to
  // 200, not 200.2.
  InputManager::DestroySingleton();
  Frames(1);
  EXPECT_EQ(InputManager::Instance()->dragDistance, 200.f);
}

TEST_F(InputManagerTest, AnArrowKeyRaisesTheTouchThenItsDirectionOnePerFrame) {
  const struct {
    std::vector<std::string> keys;
    Raised expected;
  } cases[] = {
      {{"Left"}, {"screen", "left"}},
      {{"Right"}, {"screen", "right"}},
      {{"Up"}, {"screen", "up"}},
      {{"Down"}, {"screen", "down"}},
      {{"Up", "Left"}, {"screen", "left"}},
      {{"Down", "Right"}, {"screen", "right"}},
      {{"Space"}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys.front());
    raised.clear();
    // All keys of a case go into the same frame. With two arrows down, the touch is still raised
    // once and the horizontal direction wins over the vertical one.
    for (const std::string& key : c.keys) Key(key);
    engine.Step(1.0 / 60.0);
    EXPECT_EQ(raised, c.expected);
  }
}

TEST_F(InputManagerTest, BlockedInputRaisesNothing) {
  manager->OnGameEnded();
  Key("Left");
  Pointer(PointerEvent::Phase::Down, {100.f, 100.f});
  engine.Step(1.0 / 60.0);
  EXPECT_TRUE(raised.empty());
  // Events from the blocked frame are dropped, not held back: after unblocking, only the new key
  // shows up in the list.
  manager->OnGameStarted();
  Key("Left");
  engine.Step(1.0 / 60.0);
  EXPECT_EQ(raised, (Raised{"screen", "left"}));
}

TEST_F(InputManagerTest, BlockingFromTheTouchSkipsTheDirectionButNotTheTouch) {
  // The second handler is registered under a different key, so it runs beside the recording one.
  // It blocks input in the middle of the frame, after the touch was raised but before the
  // direction is.
  InputManager::OnTouchScreen.Add(&raised, [this] { manager->OnGameEnded(); });
  Key("Right");
  engine.Step(1.0 / 60.0);
  EXPECT_EQ(raised, (Raised{"screen"}));
}

TEST_F(InputManagerTest, TapsOnAPortraitScreenGoDownOnTheLeftAndUpOnTheRight) {
  const struct {
    float x;
    Raised expected;
  } cases[] = {
      {100.f, {"screen", "screen", "down"}},
      {539.f, {"screen", "screen", "down"}},
      {540.f, {"screen", "screen", "up"}},
      {1000.f, {"screen", "screen", "up"}},
  };
  // Half of the 1080 pixel width is 540, which already belongs to the right side, while 539 is
  // still left. A press raises the touch event twice before the direction, and the release adds
  // nothing.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    raised.clear();
    Pointer(PointerEvent::Phase::Down, {c.x, 800.f});
    engine.Step(1.0 / 60.0);
    EXPECT_EQ(raised, c.expected);
    Pointer(PointerEvent::Phase::Up, {c.x, 800.f});
    engine.Step(1.0 / 60.0);
    EXPECT_EQ(raised, c.expected);
  }
}

TEST_F(InputManagerTest, TapsOnALandscapeScreenGoLeftAndRight) {
  // The manager was made while the screen was portrait, so this shows that the orientation is
  // looked up at the press. The halves now meet at 960.
  backend().Resize({1920, 1080});
  Pointer(PointerEvent::Phase::Down, {200.f, 500.f});
  engine.Step(1.0 / 60.0);
  EXPECT_EQ(raised, (Raised{"screen", "screen", "left"}));
  raised.clear();
  Pointer(PointerEvent::Phase::Up, {200.f, 500.f});
  engine.Step(1.0 / 60.0);
  // Another pointer id is handled in the same way as the default one.
  Pointer(PointerEvent::Phase::Down, {1500.f, 500.f}, 3);
  engine.Step(1.0 / 60.0);
  EXPECT_EQ(raised, (Raised{"screen", "screen", "right"}));
}

TEST_F(InputManagerTest, SwipesLongerThanTheDragDistanceGiveTheirDirection) {
  InputManager::SetMobileInputType(MobileInput::SWIP);
  EXPECT_EQ(manager->mobileInput, MobileInput::SWIP);
  const struct {
    const char* name;
    engine::Vector2 from;
    engine::Vector2 to;
    Raised expected;
  } cases[] = {
      {"right", {100.f, 900.f}, {600.f, 1000.f}, {"screen", "screen", "right"}},
      {"left", {900.f, 900.f}, {300.f, 700.f}, {"screen", "screen", "left"}},
      {"up the screen", {500.f, 1500.f}, {450.f, 900.f}, {"screen", "screen", "up"}},
      {"down the screen", {500.f, 500.f}, {520.f, 1000.f}, {"screen", "screen", "down"}},
      {"too short", {500.f, 500.f}, {800.f, 800.f}, {"screen"}},
      {"exactly the distance", {500.f, 500.f}, {500.f, 884.f}, {"screen"}},
  };
  // The distance must exceed 384 along a single axis. The short case moves 300 on both axes, about
  // 424 along the diagonal, and still gives no direction; a move of exactly 384 gives none either.
  // When one axis is long enough, as with 500 across and 100 down, that axis decides.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    raised.clear();
    Swipe(c.from, c.to);
    EXPECT_EQ(raised, c.expected);
  }
  // Points are kept with y up: the last swipe went from y 1420 to 1036.
  EXPECT_EQ(manager->firstTouch, (engine::Vector3{500.f, 1420.f, 0.f}));
  EXPECT_EQ(manager->lastTouch, (engine::Vector3{500.f, 1036.f, 0.f}));
  // Six swipes leave six entries, so the list is not emptied between swipes.
  EXPECT_EQ(manager->touchPositions.size(), 6u);
}

TEST_F(InputManagerTest, SwipesAreLogged) {
  testing::LogCapture log(engine::LogLevel::Info);
  InputManager::SetMobileInputType(MobileInput::SWIP);
  // Each of these swipes covers 500 pixels, above the 384 needed for a direction.
  Swipe({100.f, 900.f}, {600.f, 900.f});
  Swipe({600.f, 900.f}, {100.f, 900.f});
  Swipe({500.f, 500.f}, {500.f, 1000.f});
  Swipe({500.f, 1000.f}, {500.f, 500.f});
  const std::string text = log.Text();
  EXPECT_NE(text.find("Right Swipe"), std::string::npos);
  EXPECT_NE(text.find("Left Swipe"), std::string::npos);
  EXPECT_NE(text.find("Down Swipe"), std::string::npos);
  EXPECT_EQ(text.find("Up Swipe"), std::string::npos);
}

}  // namespace
}  // namespace zarnith
