// Keys pressed on a real X11 window reach the game as key events with X's input method
// working from an empty compose table (SdlBackend::SkipComposeTable).
// gtest first: Xlib's macros (None, Bool) would break its declarations.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "bare_x_server.h"
#include "engine/backend/sdl_backend.h"

namespace engine {
namespace {

struct X11Handles {
  Display* display = nullptr;
  Window window = 0;
};

std::optional<X11Handles> HandlesOf(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
  return X11Handles{info.info.x11.display, info.info.x11.window};
}

// A key press and release of `keysym` as the X server would deliver it to the window.
void SendKey(const X11Handles& x, KeySym keysym) {
  for (const int type : {KeyPress, KeyRelease}) {
    XEvent event{};
    event.xkey.type = type;
    event.xkey.display = x.display;
    event.xkey.window = x.window;
    event.xkey.root = DefaultRootWindow(x.display);
    event.xkey.same_screen = True;
    event.xkey.time = CurrentTime;
    event.xkey.keycode = XKeysymToKeycode(x.display, keysym);
    XSendEvent(x.display, x.window, True, type == KeyPress ? KeyPressMask : KeyReleaseMask, &event);
  }
  XSync(x.display, False);
}

std::vector<std::string> KeysDown(SdlBackend& backend) {
  std::vector<PlatformEvent> events;
  backend.PollEvents(events);
  std::vector<std::string> keys;
  for (const PlatformEvent& e : events) {
    if (e.kind == PlatformEvent::Kind::KeyDown) keys.push_back(e.key);
  }
  return keys;
}

TEST(SdlKeyboardTest, KeysArriveWithTheEmptyComposeTable) {
  BareXServer server;
  if (!server.running()) GTEST_SKIP() << "Xvfb is not installed (xvfb)";
  const char* given = std::getenv("XCOMPOSEFILE");
  if (given) GTEST_SKIP() << "the player's own compose table is kept: XCOMPOSEFILE=" << given;
  SdlBackend::SkipComposeTable();
  ASSERT_STREQ(std::getenv("XCOMPOSEFILE"), "/dev/null");
  std::unique_ptr<SdlBackend> backend = SdlBackend::Open("Tessaro test", {320, 240}, true);
  ASSERT_NE(backend, nullptr) << SDL_GetError();
  const std::optional<X11Handles> x = HandlesOf(backend->window());
  ASSERT_TRUE(x.has_value());
  KeysDown(*backend);  // the window's first events

  const struct {
    const char* name;
    KeySym keysym;
    const char* key;
  } cases[] = {{"a letter", XK_a, "A"},
               {"an arrow", XK_Left, "Left"},
               {"Escape", XK_Escape, "Escape"},
               {"Return", XK_Return, "Return"},
               {"the space bar", XK_space, "Space"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SendKey(*x, c.keysym);
    EXPECT_EQ(KeysDown(*backend), std::vector<std::string>{c.key});
  }
}

}  // namespace
}  // namespace engine
