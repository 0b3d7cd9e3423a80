/*
 * Snapshots the display environment variables, then picks a driver list and judges a driver from
 * that snapshot alone. Both decisions step aside as soon as it holds a driver choice.
 */
#include "engine/backend/video_drivers.h"

#include <cstdlib>

namespace engine {
namespace {

std::optional<std::string> Variable(const char* name) {
  const char* value = std::getenv(name);
  // An empty variable counts as unset, so a blank WAYLAND_DISPLAY does not select Wayland.
  if (!value || !*value) return std::nullopt;
  return std::string(value);
}

}  // namespace

DisplaySession CurrentDisplaySession() {
  return {.videoDriver = Variable("SDL_VIDEODRIVER"),
          .waylandDisplay = Variable("WAYLAND_DISPLAY"),
          .runtimeDir = Variable("XDG_RUNTIME_DIR")};
}

std::optional<std::string> PreferredVideoDrivers(const DisplaySession& session) {
  if (session.videoDriver) return std::nullopt;
  if (session.waylandDisplay) return "wayland,x11";
  // SDL's order without Wayland; offscreen last, so that the refusal below names the reason.
  if (!session.runtimeDir) return "x11,kmsdrm,offscreen";
  // A runtime folder without WAYLAND_DISPLAY lands here and leaves the order to SDL.
  return std::nullopt;
}

std::optional<std::string> InvisibleWindowReason(std::string_view driver, const DisplaySession& session) {
  if (session.videoDriver) return std::nullopt;
  if (driver != "offscreen" && driver != "dummy") return std::nullopt;
  return "no display: set DISPLAY or WAYLAND_DISPLAY, or use --headless";
}

}  // namespace engine
