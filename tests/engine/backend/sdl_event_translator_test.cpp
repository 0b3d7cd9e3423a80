
/*
 * Feeds hand-built SDL events to the translator and checks the platform events that come out, so
 * no window or video driver is needed. Small builders zero an event and fill in the fields a test
 * relies on; a list of them then goes through one translator, because an answer can depend on
 * earlier events, such as a key combination still held. Events that must be ignored are mixed in
 * with the others and show as a smaller count.
 */
#include "engine/backend/sdl_event_translator.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

using Kind = PlatformEvent::Kind;
using Phase = PointerEvent::Phase;

// `which` tells a real mouse from the copies SDL makes of touches, which carry SDL_TOUCH_MOUSEID.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.x = x, e.button.y = y, e.button.button = button, e.button.which = which;
  return e;
}

// x and y are fractions of the window from 0 to 1, not pixels.
SDL_Event Finger(Uint32 type, float x, float y, SDL_FingerID id) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.x = x, e.tfinger.y = y, e.tfinger.fingerId = id;
  return e;
}

// `mod` is the modifier state the event itself carries, so a key can go up with Ctrl already
// released. A non-zero `repeat` marks a key that is being held down.
SDL_Event Key(Uint32 type, SDL_Keycode code, Uint16 mod = KMOD_NONE, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = code, e.key.keysym.mod = mod, e.key.repeat = repeat;
  return e;
}

// What `a` and `b` mean depends on the event: width and height for a size change, x and y for a
// move.
SDL_Event Window(Uint8 what, int a = 0, int b = 0) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what, e.window.data1 = a, e.window.data2 = b;
  return e;
}

// A new translator for each call keeps held keys from leaking into the next list. The window is
// 400 × 800, so a finger at (0.75, 0.5) comes out at (300, 400).
std::vector<PlatformEvent> Translate(std::initializer_list<SDL_Event> events) {
  SdlEventTranslator translator;
  std::vector<PlatformEvent> out;
  for (const SDL_Event& e : events) translator.Translate(e, {400, 800}, out);
  return out;
}

// Whatever is not a KeyDown is labelled "up", so the list must hold key events alone.
std::vector<std::string> Keys(const std::vector<PlatformEvent>& events) {
  std::vector<std::string> names;
  for (const auto& e : events) names.push_back((e.kind == Kind::KeyDown ? "down " : "up ") + e.key);
  return names;
}

TEST(SdlEventTranslatorTest, MouseBecomesPointerMinusOneInWindowPixels) {
  SDL_Event move{};
  move.type = SDL_MOUSEMOTION;
  move.motion.x = 12, move.motion.y = 34;
  const auto out = Translate({MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20), move, MouseButton(SDL_MOUSEBUTTONUP, 11, 21),
                              MouseButton(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT)});
  // Four events go in and three come out: the press of the right button gives nothing.
  ASSERT_EQ(out.size(), 3u);
  EXPECT_EQ(out[0].pointer.phase, Phase::Down);
  EXPECT_EQ(out[0].pointer.screenPosition, (Vector2{10, 20}));
  EXPECT_EQ(out[0].pointer.pointerId, -1);
  EXPECT_EQ(out[1].pointer.phase, Phase::Move);
  EXPECT_EQ(out[1].pointer.screenPosition, (Vector2{12, 34}));
  EXPECT_EQ(out[2].pointer.phase, Phase::Up);
}

TEST(SdlEventTranslatorTest, TouchesScaleToTheWindowAndTheirMouseCopiesAreDropped) {
  SDL_Event copiedMove{};
  copiedMove.type = SDL_MOUSEMOTION;
  copiedMove.motion.which = SDL_TOUCH_MOUSEID;
  const auto out = Translate({Finger(SDL_FINGERDOWN, 0.5f, 0.25f, 3),
                              MouseButton(SDL_MOUSEBUTTONDOWN, 200, 200, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
                              copiedMove, Finger(SDL_FINGERMOTION, 0.75f, 0.5f, 3), Finger(SDL_FINGERUP, 1.f, 1.f, 3)});
  // Five events go in and three come out. If the two mouse copies were let through, one touch
  // would act as two pointers, 3 and -1.
  ASSERT_EQ(out.size(), 3u);
  EXPECT_EQ(out[0].kind, Kind::Pointer);
  EXPECT_EQ(out[0].pointer.phase, Phase::Down);
  EXPECT_EQ(out[0].pointer.screenPosition, (Vector2{200, 200}));
  EXPECT_EQ(out[0].pointer.pointerId, 3);
  EXPECT_EQ(out[1].pointer.phase, Phase::Move);
  EXPECT_EQ(out[1].pointer.screenPosition, (Vector2{300, 400}));
  EXPECT_EQ(out[2].pointer.phase, Phase::Up);
  // The far edge is not clamped: 1.0 gives 400 and 800, one past the last pixel.
  EXPECT_EQ(out[2].pointer.screenPosition, (Vector2{400, 800}));
}

TEST(SdlEventTranslatorTest, KeysByNameWithModifierCombinations) {
  EXPECT_EQ(Keys(Translate({Key(SDL_KEYDOWN, SDLK_ESCAPE), Key(SDL_KEYUP, SDLK_ESCAPE)})),
            (std::vector<std::string>{"down Escape", "up Escape"}));
  EXPECT_EQ(Keys(Translate({Key(SDL_KEYDOWN, SDLK_F11)})), (std::vector<std::string>{"down F11"}));
  // The combination goes up with the key even when Ctrl was let go first.
  EXPECT_EQ(Keys(Translate({Key(SDL_KEYDOWN, SDLK_LCTRL, KMOD_LCTRL), Key(SDL_KEYDOWN, SDLK_q, KMOD_LCTRL),
                            Key(SDL_KEYUP, SDLK_LCTRL), Key(SDL_KEYUP, SDLK_q)})),
            (std::vector<std::string>{"down Left Ctrl", "down Q", "down Ctrl+Q", "up Left Ctrl", "up Q", "up Ctrl+Q"}));
  // Left and right modifiers share one name, and Ctrl is written before Shift whichever was
  // pressed.
  EXPECT_EQ(Keys(Translate({Key(SDL_KEYDOWN, SDLK_s, KMOD_RCTRL | KMOD_LSHIFT)})),
            (std::vector<std::string>{"down S", "down Ctrl+Shift+S"}));
  // The second press is an automatic repeat and adds no further "down".
  EXPECT_EQ(Keys(Translate({Key(SDL_KEYDOWN, SDLK_q), Key(SDL_KEYDOWN, SDLK_q, KMOD_NONE, 1)})),
            (std::vector<std::string>{"down Q"}));
}

TEST(SdlEventTranslatorTest, WindowAndApplicationEvents) {
  SDL_Event quit{}, terminating{};
  quit.type = SDL_QUIT;
  terminating.type = SDL_APP_TERMINATING;
  const auto out = Translate({Window(SDL_WINDOWEVENT_FOCUS_LOST), Window(SDL_WINDOWEVENT_FOCUS_GAINED),
                              Window(SDL_WINDOWEVENT_SIZE_CHANGED, 640, 360), Window(SDL_WINDOWEVENT_MOVED, 1, 1), quit,
                              terminating, Window(SDL_WINDOWEVENT_MINIMIZED), Window(SDL_WINDOWEVENT_RESTORED)});
  // Eight events go in and seven come out: a moved window gives nothing. Being terminated by the
  // system reads as the same Quit as closing the window.
  ASSERT_EQ(out.size(), 7u);
  EXPECT_EQ(out[0].kind, Kind::FocusLost);
  EXPECT_EQ(out[1].kind, Kind::FocusGained);
  EXPECT_EQ(out[2].kind, Kind::Resize);
  EXPECT_EQ(out[2].width, 640);
  EXPECT_EQ(out[2].height, 360);
  EXPECT_EQ(out[3].kind, Kind::Quit);
  EXPECT_EQ(out[4].kind, Kind::Quit);
  EXPECT_EQ(out[5].kind, Kind::Pause);
  EXPECT_EQ(out[6].kind, Kind::Resume);
}

}  // namespace
}  // namespace engine
