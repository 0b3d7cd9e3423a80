// F11 on an X server with no window manager (a private Xvfb): nothing grants full screen
// there, so the window must cover the display itself, and the size the game lays out for
// must be the one the X server gives the window, both ways.
#include <SDL.h>
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "bare_x_server.h"
#include "engine/backend/sdl_backend.h"
#include "engine/backend/x11_window.h"

namespace engine {
namespace {

void PressF11(SdlBackend& backend) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.keysym.sym = SDLK_F11;
  event.key.keysym.scancode = SDL_SCANCODE_F11;
  event.key.windowID = SDL_GetWindowID(backend.window());
  SDL_PushEvent(&event);
  std::vector<PlatformEvent> drained;
  backend.PollEvents(drained);
  backend.PollEvents(drained);  // what the X server answered
}

TEST(SdlFullscreenTest, WithoutAWindowManagerTheLayoutSizeIsTheWindowsRealSizeBothWays) {
  BareXServer server;
  if (!server.running()) GTEST_SKIP() << "Xvfb is not installed (xvfb)";
  std::unique_ptr<SdlBackend> backend = SdlBackend::Open("Tessaro test", {320, 240}, true);
  ASSERT_NE(backend, nullptr) << SDL_GetError();
  ASSERT_EQ(X11Window::HasWindowManager(backend->window()), false);

  const struct {
    const char* step;
    bool fullscreen;
    ScreenSize size;
  } steps[] = {{"first F11", true, {800, 600}},
               {"second F11", false, {320, 240}},
               {"third F11", true, {800, 600}},
               {"fourth F11", false, {320, 240}}};
  for (const auto& s : steps) {
    SCOPED_TRACE(s.step);
    PressF11(*backend);
    EXPECT_EQ(backend->fullscreen(), s.fullscreen);
    const std::optional<ScreenSize> real = X11Window::Size(backend->window());
    ASSERT_TRUE(real.has_value());
    EXPECT_EQ(real->width, s.size.width);
    EXPECT_EQ(real->height, s.size.height);
    EXPECT_EQ(backend->screenSize().width, real->width) << "the layout follows the window the server has";
    EXPECT_EQ(backend->screenSize().height, real->height);
    EXPECT_EQ(backend->outputSize().width, real->width);
    EXPECT_EQ(backend->outputSize().height, real->height);
    EXPECT_EQ(backend->geometry().fullscreen, s.fullscreen);
    EXPECT_EQ(backend->geometry().width, 320) << "the windowed place is kept for the way back";
  }
}

}  // namespace
}  // namespace engine
