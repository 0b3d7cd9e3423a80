#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// What the session offers a window to, read from its environment.
struct DisplaySession {
  std::optional<std::string> videoDriver;  ///< SDL_VIDEODRIVER: the player's own choice
  std::optional<std::string> waylandDisplay;
  std::optional<std::string> runtimeDir;  ///< XDG_RUNTIME_DIR, where a compositor's socket is
};

/// The session of this process's environment.
[[nodiscard]] DisplaySession CurrentDisplaySession();

/// The drivers SDL should try, in order, as its SDL_VIDEODRIVER hint; none when SDL's own
/// order serves (or the player chose). Under Wayland the game talks to the compositor itself
/// and falls back to X11 (XWayland) when that fails. Without a runtime folder no compositor
/// can be reached, and libwayland would say so on stderr: Wayland is not tried.
[[nodiscard]] std::optional<std::string> PreferredVideoDrivers(const DisplaySession& session);

/// Why a window opened with `driver` would reach nobody, or none when it shows: SDL falls back
/// to drivers that draw into nothing (offscreen, dummy) when no display answers, and then the
/// game would run unseen until killed. Such a driver is kept only when the player asked for it.
[[nodiscard]] std::optional<std::string> InvisibleWindowReason(std::string_view driver, const DisplaySession& session);

}  // namespace engine
