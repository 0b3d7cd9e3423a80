// F11 on an X server with no window manager (a private Xvfb): nothing grants full screen
// there, so the window must cover the display itself, and the size the game lays out for
// must be the one the X server gives the window, both ways.
#include <SDL.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/backend/sdl_backend.h"
#include "engine/backend/x11_window.h"

extern char** environ;

namespace engine {
namespace {

std::optional<std::string> OnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::string_view rest = path ? path : "";
  while (!rest.empty()) {
    const std::size_t colon = rest.find(':');
    const std::filesystem::path candidate = std::filesystem::path(rest.substr(0, colon)) / program;
    if (::access(candidate.c_str(), X_OK) == 0) return candidate.string();
    rest = colon == std::string_view::npos ? std::string_view{} : rest.substr(colon + 1);
  }
  return std::nullopt;
}

// A private X server without a window manager, and the variables that point SDL at it.
class BareXServer {
 public:
  BareXServer() {
    const std::optional<std::string> xvfb = OnPath("Xvfb");
    if (!xvfb) return;
    int ready[2];
    if (::pipe(ready) != 0) return;
    // Xvfb picks a free display and writes its number to the pipe once it takes clients.
    const std::string fd = std::to_string(ready[1]);
    std::vector<std::string> args = {*xvfb, "-displayfd", fd, "-screen", "0", "800x600x24", "-nolisten", "tcp"};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, ready[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const bool started = posix_spawn(&pid_, xvfb->c_str(), &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    ::close(ready[1]);
    std::string number;
    char c = 0;
    while (started && ::read(ready[0], &c, 1) == 1 && c != '\n') number.push_back(c);
    ::close(ready[0]);
    if (!started || number.empty()) return;
    display_ = ":" + number;
    for (const char* name : {"DISPLAY", "SDL_VIDEODRIVER", "DBUS_SESSION_BUS_ADDRESS"}) {
      const char* value = std::getenv(name);
      saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
    }
    ::setenv("DISPLAY", display_.c_str(), 1);
    ::setenv("SDL_VIDEODRIVER", "x11", 1);
    // SDL's X11 driver would reach for the session bus (input methods, the screen saver), and
    // libdbus keeps an allocation for the life of the process.
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
  }
  ~BareXServer() {
    for (const auto& [name, value] : saved_) {
      if (value) {
        ::setenv(name, value->c_str(), 1);
      } else {
        ::unsetenv(name);
      }
    }
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  BareXServer(const BareXServer&) = delete;
  BareXServer& operator=(const BareXServer&) = delete;

  [[nodiscard]] bool running() const { return !display_.empty(); }

 private:
  pid_t pid_ = -1;
  std::string display_;
  std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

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
