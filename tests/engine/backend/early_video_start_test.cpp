// SDL's video started ahead of the window, as the game does before its start-up threads:
// whatever starting video forks (D-Bus launching a session bus when none is named) is done
// by then, so opening the window later forks nothing, and video lasts as long as the early
// start, past the window's closing.
#include <SDL.h>
#include <gtest/gtest.h>
#include <pthread.h>

#include <atomic>
#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "bare_x_server.h"
#include "engine/backend/sdl_backend.h"

namespace engine {
namespace {

std::atomic<int> g_forks{0};

TEST(EarlyVideoStartTest, TheWindowOpensWithoutForkingAndVideoEndsWithTheEarlyStart) {
  BareXServer server;
  if (!server.running()) GTEST_SKIP() << "Xvfb is not installed (xvfb)";
  // With no session bus named, libdbus forks to look for one on the display as video starts.
  ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
  static const bool counting = pthread_atfork([] { ++g_forks; }, nullptr, nullptr) == 0;
  ASSERT_TRUE(counting);
  {
#if defined(__SANITIZE_ADDRESS__)
    // libdbus keeps what it found of the session bus for the life of the process.
    __lsan::ScopedDisabler dbusKeepsItsFindings;
#endif
    const EarlyVideoStart video;
    ASSERT_NE(SDL_WasInit(SDL_INIT_VIDEO), 0u) << SDL_GetError();
    const int forksBefore = g_forks.load();
    std::unique_ptr<SdlBackend> backend = SdlBackend::Open("Tessaro test", {320, 240}, true);
    ASSERT_NE(backend, nullptr) << SDL_GetError();
    EXPECT_EQ(g_forks.load(), forksBefore) << "opening the window forked, with the start-up threads running";
    backend.reset();
    EXPECT_NE(SDL_WasInit(SDL_INIT_VIDEO), 0u) << "the window's closing ended the early start's video";
  }
  EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u) << "video outlived the early start";
}

}  // namespace
}  // namespace engine
