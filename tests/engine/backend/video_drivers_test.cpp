#include "engine/backend/video_drivers.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

const DisplaySession kNothingSet{.videoDriver = {}, .waylandDisplay = {}, .runtimeDir = {}};
const DisplaySession kDesktop{.videoDriver = {}, .waylandDisplay = {}, .runtimeDir = "/run/user/1000"};
const DisplaySession kWayland{.videoDriver = {}, .waylandDisplay = "wayland-0", .runtimeDir = "/run/user/1000"};
const DisplaySession kChoseDummy{.videoDriver = "dummy", .waylandDisplay = {}, .runtimeDir = {}};
const DisplaySession kChoseX11UnderWayland{
    .videoDriver = "x11", .waylandDisplay = "wayland-0", .runtimeDir = "/run/user/1000"};

// SDL falls back to drivers that draw into nothing when no display answers; those are refused
// unless the player asked for one, and every driver that shows a window is kept.
TEST(VideoDrivers, RefusesOnlyTheDriversThatShowNothingWhenNobodyAskedForThem) {
  struct Case {
    const char* driver;
    const DisplaySession* session;
    bool refused;
  };
  const Case cases[] = {
      {"offscreen", &kNothingSet, true}, {"dummy", &kNothingSet, true},      {"dummy", &kWayland, true},
      {"dummy", &kChoseDummy, false},    {"x11", &kNothingSet, false},       {"wayland", &kWayland, false},
      {"kmsdrm", &kNothingSet, false},   {"offscreen", &kChoseDummy, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.driver);
    const std::optional<std::string> reason = InvisibleWindowReason(c.driver, *c.session);
    EXPECT_EQ(reason.has_value(), c.refused);
    if (reason) {
      EXPECT_EQ(*reason, "no display: set DISPLAY or WAYLAND_DISPLAY, or use --headless");
    }
  }
}

// Under a Wayland session the compositor is asked first and XWayland is the fall-back; with
// no runtime folder Wayland cannot answer and is left out; the player's own SDL_VIDEODRIVER
// always wins.
TEST(VideoDrivers, TriesWaylandFirstOnlyInAWaylandSessionWithoutAChosenDriver) {
  EXPECT_EQ(PreferredVideoDrivers(kWayland), "wayland,x11");
  EXPECT_EQ(PreferredVideoDrivers(kDesktop), std::nullopt);
  EXPECT_EQ(PreferredVideoDrivers(kNothingSet), "x11,kmsdrm,offscreen");
  EXPECT_EQ(PreferredVideoDrivers(kChoseX11UnderWayland), std::nullopt);
  EXPECT_EQ(PreferredVideoDrivers(kChoseDummy), std::nullopt);
}

}  // namespace
}  // namespace engine
