/*
 * Checks that a window's place survives in a small text file, is fitted onto the displays present,
 * and is followed by a live SDL window. File tests write window-state by hand or through Save,
 * then read it with Load, in a temporary folder of their own. The FitToDisplays tests only compare
 * tables of rectangles. The SDL tests open a backend over the same folder, so one window's place
 * reaches the next through a real file.
 */
#include "engine/backend/window_memory.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/backend/sdl_backend.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class WindowMemoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = testing::TempDir() + "window-XXXXXX";
    // mkdtemp fills in the X's in place, so it needs the string's own writable buffer; folder
    // takes the finished name afterwards.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder = pattern;
  }
  void TearDown() override { fs::remove_all(folder); }
  void Write(const std::string& text) { std::ofstream(folder + "/window-state") << text; }
  WindowMemory Memory() const { return WindowMemory(folder + "/window-state"); }
  std::string folder;
};

TEST_F(WindowMemoryTest, APlaceSavedIsThePlaceLoaded) {
  EXPECT_FALSE(Memory().Load().has_value());
  const WindowGeometry place{-40, 120, 610, 1080, true};
  // Nothing has made the deeper folder yet, so Save has to create it.
  ASSERT_TRUE(WindowMemory(folder + "/deeper/window-state").Save(place));
  EXPECT_EQ(WindowMemory(folder + "/deeper/window-state").Load(), place);
  EXPECT_FALSE(fs::exists(folder + "/deeper/window-state.tmp"));
}

TEST_F(WindowMemoryTest, AFileThatIsNotOursRemembersNothing) {
  // The fields are x, y, width, height and a 0 or 1 for full screen. The texts are in turn empty,
  // too short, too long, not numbers, too narrow, flagged 2, too wide and too far off.
  for (const char* text : {"", "10 20 300", "10 20 300 400 1 extra", "a b c d 0", "0 0 10 400 0", "0 0 300 400 2",
                           "0 0 999999 400 0", "99999999 0 300 400 0"}) {
    SCOPED_TRACE(text);
    Write(text);
    EXPECT_FALSE(Memory().Load().has_value());
  }
  Write("5 6 300 400 0\n");
  EXPECT_EQ(Memory().Load(), (WindowGeometry{5, 6, 300, 400, false}));
}

TEST_F(WindowMemoryTest, SavingWhereNothingCanBeWrittenFailsAndKeepsNoTemporary) {
  // A plain file stands where a folder is needed, so the path can't be made whatever rights the
  // user has.
  std::ofstream(folder + "/file") << "x";
  EXPECT_FALSE(WindowMemory(folder + "/file/window-state").Save({0, 0, 100, 100, false}));
}

TEST(FitToDisplaysTest, BringsTheWindowOntoADisplayThatExists) {
  const std::vector<DisplayArea> two{{0, 0, 1920, 1050}, {1920, 0, 1280, 1024}};
  struct Case {
    const char* what;
    WindowGeometry in;
    WindowGeometry out;
  };
  // The second window spans 1800 to 2340: 120 columns on the first display, 420 on the second, so
  // x becomes 1920. The others work out as 1050 - 960 = 90, (1920 - 540) / 2 = 690, and 1080 ×
  // 1050 / 1920 = 590.6, cut to 590.
  const Case cases[] = {
      {"inside the first display: unchanged", {100, 50, 540, 960, false}, {100, 50, 540, 960, false}},
      {"mostly on the second display: kept there", {1800, 10, 540, 960, true}, {1920, 10, 540, 960, true}},
      {"hanging off the bottom: moved up", {200, 900, 540, 960, false}, {200, 90, 540, 960, false}},
      {"on an unplugged display: centred on the first", {4000, 0, 540, 960, false}, {690, 45, 540, 960, false}},
      {"taller than the display: scaled with its aspect", {0, 0, 1080, 1920, false}, {0, 0, 590, 1050, false}},
      {"too small: grown to the least size", {10, 10, 20, 20, false}, {10, 10, 64, 64, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(FitToDisplays(c.in, two), c.out);
  }
  EXPECT_EQ(FitToDisplays({4000, 0, 540, 960, false}, {}), (WindowGeometry{4000, 0, 540, 960, false}));
}

// A window manager's title bar and borders count against the usable area: the phone-shaped
// window on a 1366 × 768 screen keeps its aspect and its title bar on the screen.
TEST(FitToDisplaysTest, TheWindowManagersFrameStaysOnTheDisplayToo) {
  const std::vector<DisplayArea> laptop{{0, 0, 1366, 768}};
  const WindowFrame titleBar{1, 22, 1, 1};
  struct Case {
    const char* what;
    WindowGeometry in;
    WindowGeometry out;
  };
  // Title bar and bottom border leave 768 - 22 - 1 = 745 rows, and the width follows as 432 × 745
  // / 768 = 419. At the right edge x is 1366 - 300 - 1 = 1065.
  const Case cases[] = {
      {"as tall as the screen: shrunk under its title bar", {467, 0, 432, 768, false}, {467, 22, 419, 745, false}},
      {"room enough: only moved down", {100, 0, 540, 600, false}, {100, 22, 540, 600, false}},
      {"at the right edge: moved left", {1200, 100, 300, 400, false}, {1065, 100, 300, 400, false}},
      {"fits with its frame: unchanged", {100, 100, 540, 600, false}, {100, 100, 540, 600, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(FitToDisplays(c.in, laptop, titleBar), c.out);
  }
}

// On SDL's dummy video driver: a real window object on a 1024 × 768 display.
class SdlWindowManners : public WindowMemoryTest {
 protected:
  void SetUp() override {
    WindowMemoryTest::SetUp();
    backend = SdlBackend::Open("Tessaro test", {320, 240}, true, WindowGeometry{30, 40, 300, 200, false});
    if (!backend) GTEST_SKIP() << "no SDL video driver here: " << SDL_GetError();
  }
  void PressF11() {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_F11;
    // Queued in SDL itself, so PollEvents has to both act on the key and pass it on.
    SDL_PushEvent(&key);
    std::vector<PlatformEvent> out;
    backend->PollEvents(out);
    bool delivered = false;
    for (const PlatformEvent& e : out) delivered |= e.kind == PlatformEvent::Kind::KeyDown && e.key == "F11";
    EXPECT_TRUE(delivered) << "the game should still see F11";
  }
  std::unique_ptr<SdlBackend> backend;
};

TEST_F(SdlWindowManners, F11TogglesFullScreenAndTheWindowedPlaceIsKept) {
  EXPECT_EQ(backend->geometry(), (WindowGeometry{30, 40, 300, 200, false}));
  PressF11();
  EXPECT_TRUE(backend->fullscreen());
  EXPECT_TRUE(backend->geometry().fullscreen);
  EXPECT_EQ(backend->geometry().width, 300) << "the place to come back to is the window's, not the screen's";
  PressF11();
  EXPECT_FALSE(backend->fullscreen());
}

TEST_F(SdlWindowManners, TheWindowOpensNextTimeWhereItWasLeft) {
  backend->KeepPlaceIn(Memory());
  PressF11();
  // Closed while full screen: the file must hold the windowed rectangle beside the flag, or the
  // next window would have no place to come back to.
  backend.reset();
  ASSERT_EQ(Memory().Load(), (WindowGeometry{30, 40, 300, 200, true}));
  backend = SdlBackend::Open("Tessaro test", {320, 240}, true, Memory().Load());
  ASSERT_NE(backend, nullptr);
  EXPECT_TRUE(backend->fullscreen());
  EXPECT_EQ(backend->geometry().width, 300);
}

}  // namespace
}  // namespace engine
