/*
 * Checks the SDL window backend and the windowless headless backend by what they report and what
 * their renderers draw. The windowed tests share a fixture that opens a fresh 320 × 240 backend
 * before a test runs and skips the test when that fails, so the bodies use the backend without a
 * null check. Drawing is checked the same way on both: clear to a known colour, present, then read
 * the pixels back.
 */
#include "engine/backend/sdl_backend.h"

#include "engine/backend/headless_backend.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

// Runs on SDL's dummy video driver: a real window object with a software framebuffer and
// no display.
class SdlBackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    backend = SdlBackend::Open("Tessaro test", {320, 240}, true);
    if (!backend) GTEST_SKIP() << "no SDL video driver here: " << SDL_GetError();
  }
  std::unique_ptr<SdlBackend> backend;
};

TEST_F(SdlBackendTest, OpensAWindowOfTheAskedSizeWithASoftwareRenderer) {
  EXPECT_FALSE(backend->headless());
  EXPECT_TRUE(backend->softwareRenderer());
  EXPECT_EQ(backend->screenSize().width, 320);
  EXPECT_EQ(backend->screenSize().height, 240);
  EXPECT_EQ(backend->outputSize().width, 320);
  ASSERT_NE(backend->renderer(), nullptr);
  const double first = backend->Now();
  // Not strictly greater, since two readings may fall on the same clock tick.
  EXPECT_GE(backend->Now(), first);
}

TEST_F(SdlBackendTest, QueuedSdlEventsArriveAsPlatformEvents) {
  std::vector<PlatformEvent> drained;
  backend->PollEvents(drained);  // whatever the driver queued on opening
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  SDL_Event finger{};
  finger.type = SDL_FINGERDOWN;
  // Finger positions are fractions of the window: half of 320 × 240 is the (160, 120) expected
  // below.
  finger.tfinger.x = 0.5f, finger.tfinger.y = 0.5f, finger.tfinger.fingerId = 2;
  SDL_PushEvent(&finger);
  std::vector<PlatformEvent> out;
  backend->PollEvents(out);
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0].kind, PlatformEvent::Kind::Quit);
  EXPECT_EQ(out[1].pointer.screenPosition, (Vector2{160, 120}));
}

TEST_F(SdlBackendTest, PresentedSoftwareFrameReadsBack) {
  SDL_SetRenderDrawColor(backend->renderer(), 10, 200, 30, 255);
  SDL_RenderClear(backend->renderer());
  backend->Present();
  std::vector<std::uint8_t> rgba;
  ScreenSize size;
  ASSERT_TRUE(backend->ReadFrame(rgba, size));
  // Four bytes a pixel with no padding between rows: 307200 bytes.
  ASSERT_EQ(rgba.size(), 320u * 240u * 4u);
  EXPECT_EQ(rgba[0], 10);
  EXPECT_EQ(rgba[1], 200);
  EXPECT_EQ(rgba[2], 30);
}

TEST(HeadlessBackendTest, DrawsWithoutAnyWindowAndFollowsResize) {
  HeadlessBackend backend({64, 32});
  ASSERT_NE(backend.renderer(), nullptr);
  EXPECT_TRUE(backend.headless());
  SDL_SetRenderDrawColor(backend.renderer(), 1, 2, 3, 255);
  SDL_RenderClear(backend.renderer());
  backend.Present();
  std::vector<std::uint8_t> rgba;
  ScreenSize size;
  ASSERT_TRUE(backend.ReadFrame(rgba, size));
  EXPECT_EQ(size.width, 64);
  // Blue of the last pixel in the top row: pixel 63 starts at byte 252, so its blue is byte 254.
  EXPECT_EQ(rgba[4 * 63 + 2], 3);

  // The generation must hold over a frame without a resize and change once a frame is prepared at
  // a new size.
  const auto generation = backend.generation();
  backend.PrepareFrame();
  EXPECT_EQ(backend.generation(), generation);
  backend.Resize({16, 48});
  backend.PrepareFrame();
  EXPECT_NE(backend.generation(), generation);
  EXPECT_EQ(backend.outputSize().width, 16);
  EXPECT_EQ(backend.outputSize().height, 48);
}

}  // namespace
}  // namespace engine
