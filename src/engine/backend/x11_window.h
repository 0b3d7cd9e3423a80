#pragma once

#include <optional>
#include <string>

#include "engine/core/backend.h"

struct SDL_Window;

namespace engine {

/// What the X server itself says about an SDL window, for when SDL's own idea runs ahead of
/// it. Both answer nothing for a window that is not on X11 (Wayland, the dummy driver).
struct X11Window {
  /// Whether a window manager runs on the window's screen (one that announces itself with
  /// `_NET_SUPPORTING_WM_CHECK`, as every current one does). Without one, nothing answers a
  /// request for full screen, yet SDL takes it as granted.
  [[nodiscard]] static std::optional<bool> HasWindowManager(SDL_Window* window);
  /// The window's size as the X server has it.
  [[nodiscard]] static std::optional<ScreenSize> Size(SDL_Window* window);
  /// For a window on X11: should the connection to the X server break (the server ended),
  /// `leave` runs before Xlib ends the process (it may end it itself).
  static void OnDisplayLoss(SDL_Window* window, void (*leave)());
  /// "x11 DISPLAY WINDOW": the display's name and the window's id, for `BringForward`;
  /// empty for a window that is not on X11.
  [[nodiscard]] static std::string Address(SDL_Window* window);
  /// Brings the window at `address` forward (raised, and activated through the window
  /// manager), from any process on the same display as ours ($DISPLAY). False when the
  /// address names no window there.
  static bool BringForward(const std::string& address);
};

}  // namespace engine
