/*
 * Checks pointer delivery end to end: a test lays out rectangles on a canvas, injects pointer
 * events at world points, steps the engine and compares the handler calls with an expected list.
 * The handler components append to one shared log, so the comparison covers the order of calls
 * across objects as well as within one. Injected events wait for the next engine step, so a whole
 * gesture, or several, can land in a single frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/text.h"
#include "ui_fixture.h"

namespace engine {
namespace {

using Calls = std::vector<std::string>;

/// Writes every pointer call it gets as "<object>.<call>" into a shared log.
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
 public:
  explicit Recorder(Calls& log) : log_(log) {}
  void OnPointerDown(PointerEventData& e) override { Note("Down", e); }
  void OnPointerUp(PointerEventData& e) override { Note("Up", e); }
  void OnPointerClick(PointerEventData& e) override { Note("Click", e); }
  void OnBeginDrag(PointerEventData& e) override { Note("BeginDrag", e); }
  void OnDrag(PointerEventData& e) override { Note("Drag", e); }
  void OnEndDrag(PointerEventData& e) override { Note("EndDrag", e); }

  // A copy of the event data from the latest call, so a test can read it after the step whatever
  // the event system does with its own data later.
  PointerEventData last;

 private:
  void Note(const char* what, PointerEventData& e) {
    log_.push_back(gameObject()->name + "." + what);
    last = e;
  }
  Calls& log_;
};

/// Only takes clicks, as a plain button does.
class ClickOnly : public Component, public IPointerClickHandler {
 public:
  explicit ClickOnly(Calls& log) : log_(log) {}
  void OnPointerClick(PointerEventData&) override { log_.push_back(gameObject()->name + ".Click"); }

 private:
  Calls& log_;
};

class EventSystemTest : public testing::UiFixture {
 protected:
  // The image supplies the rectangle to hit and the Recorder on the same object hears the calls.
  // The center is in world units even under a nested parent; the default size reaches 100 units to
  // each side.
  Recorder* Target(GameObject* parent, const std::string& name, Vector2 center, Vector2 size = {200.f, 200.f}) {
    Image* image = AddImage(parent, name, center, size);
    return image->gameObject()->AddComponent<Recorder>(calls);
  }
  Calls calls;
};

// Below spans x -100 to 100 and Above -50 to 150, so 60 lies in both, -80 in Below alone, and 400
// outside everything.
TEST_F(EventSystemTest, PressGoesToTheTopmostRaycastTarget) {
  Target(canvas, "Below", {0, 0});
  Target(canvas, "Above", {50, 0});
  // Drawn last but not a target: neither an image without raycastTarget nor a text label
  // (texts take no hits unless asked) may swallow the press.
  AddImage(canvas, "Glass", {0, 0}, {400, 400})->raycastTarget = false;
  GameObject* label = canvas->CreateChild("Label");
  label->transform().Place({0.5f, 0.5f}, {0, 0}, {400, 400});
  label->AddComponent<Text>();

  Tap({60, 0});   // both rectangles overlap here
  Tap({-80, 0});  // only the lower one
  Tap({400, 0});  // nothing
  EXPECT_EQ(calls, (Calls{"Above.Down", "Above.Up", "Above.Click", "Below.Down", "Below.Up", "Below.Click"}));

  // RaycastAll takes screen pixels and lists hits from the top down. Glass and Label also cover
  // this point, so a size of 2 shows that both were left out.
  const std::vector<RaycastResult> hits = events->RaycastAll(Screen({60, 0}));
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].gameObject->name, "Above");
  EXPECT_EQ(hits[1].gameObject->name, "Below");
  EXPECT_GT(hits[0].depth, hits[1].depth);
}

// Drawing order is depth first: Panel, PanelChild, Overlay. Overlay therefore lies above
// PanelChild although PanelChild is nested deeper; once Panel moves last, its whole subtree comes
// out on top.
TEST_F(EventSystemTest, LaterSiblingWinsOverEarlierSiblingsChildren) {
  GameObject* panel = AddImage(canvas, "Panel", {0, 0}, {400, 400})->gameObject();
  Target(panel, "PanelChild", {0, 0});
  Target(canvas, "Overlay", {0, 0});
  Tap({0, 0});
  EXPECT_EQ(calls.front(), "Overlay.Down");
  panel->SetAsLastSibling();
  calls.clear();
  Tap({0, 0});
  EXPECT_EQ(calls.front(), "PanelChild.Down");
}

// The higher sortingOrder wins and is compared as a signed number: -2 beats -7, and with 5 and 0
// the canvas made first is on top.
TEST_F(EventSystemTest, OverlappingCanvasesTakeThePressInSortingOrderWhateverTheirSceneOrder) {
  struct Case {
    int first, second;
    const char* winner;
    const char* loser;
  };
  // "First" is made before "Second"; of two equal orders the later canvas is on top.
  const Case cases[] = {{0, 5, "OnSecond", "OnFirst"},
                        {5, 0, "OnFirst", "OnSecond"},
                        {-2, -7, "OnFirst", "OnSecond"},
                        {3, 3, "OnSecond", "OnFirst"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.first << " and " << c.second);
    GameObject* first = engine.scene().CreateRoot("First", true);
    first->AddComponent<Canvas>()->sortingOrder = c.first;
    first->AddComponent<CanvasScaler>();
    GameObject* second = engine.scene().CreateRoot("Second", true);
    second->AddComponent<Canvas>()->sortingOrder = c.second;
    second->AddComponent<CanvasScaler>();
    Target(first, "OnFirst", {0, 0});
    Target(second, "OnSecond", {0, 0});
    engine.Step();
    calls.clear();
    Tap({0, 0});
    // A std::string, because two character pointers cannot be joined with +.
    const std::string winner = c.winner;
    EXPECT_EQ(calls, (Calls{winner + ".Down", winner + ".Up", winner + ".Click"}));
    const std::vector<RaycastResult> hits = events->RaycastAll(Screen({0, 0}));
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].gameObject->name, c.winner);
    EXPECT_EQ(hits[1].gameObject->name, c.loser);
    // The next case uses the same names and the same spot, so canvases left over from this one
    // would add hits and break the count of 2.
    engine.scene().Destroy(first);
    engine.scene().Destroy(second);
    engine.Step();
  }
}

TEST_F(EventSystemTest, RotatedAndScaledRectanglesAreHitInTheirOwnFrame) {
  Recorder* r = Target(canvas, "Diamond", {0, 0}, {100, 100});
  r->transform().SetLocalRotation(45.f);
  Tap({60, 0});  // inside the rotated square (its corner reaches x = 70.7), outside the upright one
  EXPECT_EQ(calls, (Calls{"Diamond.Down", "Diamond.Up", "Diamond.Click"}));
  calls.clear();
  // A zero scale cannot be inverted, so there is no way to take the point into the rectangle's own
  // frame; the hit test has to report a miss.
  r->transform().SetLocalScale({0.f, 0.f, 1.f});
  Tap({0, 0});
  EXPECT_TRUE(calls.empty()) << "a rectangle scaled to nothing covers no point";
}

TEST_F(EventSystemTest, DisabledSystemDeliversNothingAndForgetsGesturesInProgress) {
  Target(canvas, "Button", {0, 0});
  events->SetEnabled(false);
  Tap({0, 0});
  Down({0, 0});
  Move({100, 0});
  engine.Step();
  EXPECT_TRUE(calls.empty());

  // A press made before the system went off never gets its release, click or end of drag.
  events->SetEnabled(true);
  // Ends the press that was injected while the system was off. That press was not recorded, so its
  // release adds nothing to the log.
  Up({0, 0});
  engine.Step();
  Down({0, 0});
  engine.Step();
  // Off and on again with no frame in between: the gesture has to be dropped by the switch itself,
  // not by a later frame that finds the system disabled.
  events->SetEnabled(false);
  events->SetEnabled(true);
  Move({100, 0});
  Up({0, 0});
  engine.Step();
  EXPECT_EQ(calls, (Calls{"Button.Down"}));
}

TEST_F(EventSystemTest, HandlerThatDisablesTheSystemStopsTheRestOfTheFrame) {
  Target(canvas, "Left", {-300, 0});
  Recorder* right = Target(canvas, "Right", {300, 0});
  // The input gate of a button: an accepted press switches the whole event system off.
  class Gate : public Component, public IPointerClickHandler {
   public:
    void OnPointerClick(PointerEventData&) override { EventSystem::current()->SetEnabled(false); }
  };
  // Component order matters: Recorder, Gate, ClickOnly. The two Right.Click entries come from the
  // Recorder before the gate and from ClickOnly after it.
  right->gameObject()->AddComponent<Gate>();
  right->gameObject()->AddComponent<ClickOnly>(calls);
  // Both taps are queued for one frame, so the tap on Left is still waiting when the gate closes
  // and must be dropped.
  Down({300, 0});
  Up({300, 0});
  Down({-300, 0});
  Up({-300, 0});
  engine.Step();
  // The handler after the gate on the clicked object still hears that click; nothing after.
  EXPECT_EQ(calls, (Calls{"Right.Down", "Right.Up", "Right.Click", "Right.Click"}));
  EXPECT_FALSE(events->enabled());
}

TEST_F(EventSystemTest, ClickNeedsPressAndReleaseOnTheSameObject) {
  Target(canvas, "A", {-300, 0});
  Target(canvas, "B", {300, 0});
  events->pixelDragThreshold = 1e6f;  // no drag: this is about where the release lands
  Down({-300, 0});
  Move({300, 0});
  Up({300, 0});
  engine.Step();
  // The release goes to the object that took the press; nobody is clicked.
  EXPECT_EQ(calls, (Calls{"A.Down", "A.Up"}));

  calls.clear();
  // The release at -290 is still inside A, which spans x -400 to -200, so press and release meet
  // on the same object.
  Down({-300, 0});
  Move({300, 0});
  Move({-290, 0});
  Up({-290, 0});
  engine.Step();
  EXPECT_EQ(calls, (Calls{"A.Down", "A.Up", "A.Click"})) << "leaving and coming back still clicks";
}

// The button has a click handler but none for the press, and must still count as pressed for the
// click to arrive. The tap at 500 is outside its half width of 150 and adds nothing.
TEST_F(EventSystemTest, ClickBubblesToAClickHandlerAboveAPressHandler) {
  GameObject* button = AddImage(canvas, "Button", {0, 0}, {300, 300})->gameObject();
  button->AddComponent<ClickOnly>(calls);
  Tap({0, 0});
  Tap({500, 0});
  EXPECT_EQ(calls, (Calls{"Button.Click"}));
}

// The first move passes the threshold and yields BeginDrag and Drag together; each later move
// yields one Drag. Calls stay with Piece while the pointer is over Elsewhere.
TEST_F(EventSystemTest, DragSequenceFollowsThePressedObjectAndCancelsTheClick) {
  Recorder* piece = Target(canvas, "Piece", {0, 0});
  Target(canvas, "Elsewhere", {400, 0});
  Down({0, 0});
  Move({200, 0});
  Move({400, 0});
  engine.Step();
  EXPECT_EQ(calls, (Calls{"Piece.Down", "Piece.BeginDrag", "Piece.Drag", "Piece.Drag"}));
  EXPECT_TRUE(piece->last.dragging);
  EXPECT_EQ(piece->last.pointerCurrentRaycast.gameObject->name, "Elsewhere");
  EXPECT_EQ(piece->last.pointerPressRaycast.gameObject, piece->gameObject());
  EXPECT_NEAR(piece->last.worldPosition.x, 400.f, 1e-3f);
  // Measured from the previous move, 400 - 200, even though both moves arrive in the same frame.
  EXPECT_NEAR(piece->last.delta.x, 200.f, 1e-3f);

  calls.clear();
  Move({0, 0});
  // Released over Piece, the object that was pressed, so the drag alone is what suppresses the
  // click.
  Up({0, 0});
  engine.Step();
  EXPECT_EQ(calls, (Calls{"Piece.Drag", "Piece.Up", "Piece.EndDrag"})) << "a drag is not a click";
}

TEST_F(EventSystemTest, MovesBelowTheThresholdAreNoDrag) {
  Target(canvas, "Button", {0, 0});
  events->pixelDragThreshold = 10.f;
  // The move covers 5 pixels (3, 4, 5 triangle), half the threshold, so the click survives.
  Down({0, 0});
  Move({3, 4});
  Up({3, 4});
  engine.Step();
  EXPECT_EQ(calls, (Calls{"Button.Down", "Button.Up", "Button.Click"}));
}

TEST_F(EventSystemTest, CanvasGroupWithoutBlocksRaycastsLetsPressesThrough) {
  Target(canvas, "Board", {0, 0}, {600, 600});
  GameObject* window = canvas->CreateChild("Window");
  window->transform().Stretch();
  // The group sits on the window, not on the button, so its flag has to reach down to descendants.
  // The window has no image and takes no hits itself.
  CanvasGroup* group = window->AddComponent<CanvasGroup>();
  Target(window, "WindowButton", {0, 0});

  Tap({0, 0});
  EXPECT_EQ(calls.front(), "WindowButton.Down");
  calls.clear();
  group->blocksRaycasts = false;
  Tap({0, 0});
  EXPECT_EQ(calls.front(), "Board.Down");
  calls.clear();
  // A disabled group gates nothing; an inactive window takes nothing.
  group->SetEnabled(false);
  // blocksRaycasts is still false here, so the button can be hit again just because the group is
  // disabled.
  Tap({0, 0});
  EXPECT_EQ(calls.front(), "WindowButton.Down");
  calls.clear();
  window->SetActive(false);
  Tap({0, 0});
  EXPECT_EQ(calls.front(), "Board.Down");
}

// The hit lands on objcontainer1, which has no handler, and climbs through Tray to GameArea. The
// event data keeps both ends: pointerPressRaycast names the object hit, pointerPress the object
// that handles it.
TEST_F(EventSystemTest, PressBubblesToTheNearestAncestorWithAHandler) {
  GameObject* area = AddImage(canvas, "GameArea", {0, 0}, {1000, 1000})->gameObject();
  area->AddComponent<Recorder>(calls);
  GameObject* tray = area->CreateChild("Tray");
  tray->transform().Stretch();
  AddImage(tray, "objcontainer1", {100, -300}, {200, 200});

  Down({100, -300});
  Move({100, 0});
  Up({100, 0});
  engine.Step();
  EXPECT_EQ(calls, (Calls{"GameArea.Down", "GameArea.BeginDrag", "GameArea.Drag", "GameArea.Up", "GameArea.EndDrag"}));
  auto* recorder = area->GetComponent<Recorder>();
  EXPECT_EQ(recorder->last.pointerPressRaycast.gameObject->name, "objcontainer1");
  EXPECT_EQ(recorder->last.pointerPress, area);

  // A disabled handler is skipped: the press climbs past it.
  calls.clear();
  recorder->SetEnabled(false);
  Tap({100, -300});
  EXPECT_TRUE(calls.empty());
}

// Pointer 1 is pressed and released on Right while pointer -1 holds the same object. Each id must
// keep its own press, or the first release there would swallow the second click.
TEST_F(EventSystemTest, MouseAndTouchesCarrySeparateGestures) {
  Target(canvas, "Left", {-300, 0});
  Target(canvas, "Right", {300, 0});
  Down({-300, 0}, 0);
  Down({300, 0}, -1);
  Down({300, 0}, 1);
  Up({300, 0}, 1);
  Up({-300, 0}, 0);
  Up({300, 0}, -1);
  engine.Step();
  EXPECT_EQ(calls, (Calls{"Left.Down", "Right.Down", "Right.Down", "Right.Up", "Right.Click", "Left.Up", "Left.Click",
                          "Right.Up", "Right.Click"}));
  EXPECT_FALSE(events->IsPointerPressed(0));
}

TEST_F(EventSystemTest, CancelledTouchReleasesWithoutClick) {
  Target(canvas, "Button", {0, 0});
  Down({0, 0}, 3);
  // An Up at this point would have clicked, since the pointer has not left the button; Cancel
  // gives the release alone.
  Inject(PointerEvent::Phase::Cancel, {0, 0}, 3);
  engine.Step();
  EXPECT_EQ(calls, (Calls{"Button.Down", "Button.Up"}));
}

TEST_F(EventSystemTest, ScreenPositionsFollowTheCameraAfterTheScreenChanges) {
  Recorder* r = Target(canvas, "Corner", {-440, 860});  // top left of a 1080 × 1920 canvas
  backend_->Resize({540, 960});                         // same shape, half the pixels
  engine.Step();                                        // the module re-applies the scaler
  PlatformEvent e;
  e.kind = PlatformEvent::Kind::Pointer;
  // Built by hand in raw pixels, because Inject would convert through the camera being tested. At
  // two units per pixel, 50 pixels are 100 units, so x = -540 + 100 = -440 and y = 960 - 100 =
  // 860.
  e.pointer = {PointerEvent::Phase::Down, {50, 50}, -1};  // 100 canvas units in from the corner
  backend_->Inject(e);
  engine.Step();
  EXPECT_EQ(calls, (Calls{"Corner.Down"}));
  EXPECT_NEAR(r->last.worldPosition.x, -440.f, 1e-3f);
  EXPECT_NEAR(r->last.worldPosition.y, 860.f, 1e-3f);
}

}  // namespace
}  // namespace engine
