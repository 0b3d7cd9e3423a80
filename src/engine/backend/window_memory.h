#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

/// Where a window sits on the desktop, in window coordinates.
struct WindowGeometry {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool fullscreen = false;

  friend bool operator==(const WindowGeometry&, const WindowGeometry&) = default;
};

/// A display's usable area (without panels and docks), in window coordinates.
struct DisplayArea {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

/// Keeps the program window's place between runs in one small text file: a line
/// "x y width height fullscreen". The file is written beside and renamed, so a crash leaves
/// the old place or the new one; a missing or unreadable file means "nothing remembered".
class WindowMemory {
 public:
  explicit WindowMemory(std::string path) : path_(std::move(path)) {}

  /// `window-state` in the state folder (`Application::stateDataPath()`).
  [[nodiscard]] static std::string DefaultPath();
  /// The remembered place; nullopt when there is none or the file is not ours.
  [[nodiscard]] std::optional<WindowGeometry> Load() const;
  /// Writes the place (making the folder); false, logged once per run, when it cannot.
  bool Save(const WindowGeometry& geometry) const;
  [[nodiscard]] const std::string& path() const { return path_; }

  /// Whether the program's window takes its remembered size; the program turns it off when
  /// a size was asked for on the command line. The position is remembered either way.
  static inline bool restoreSize = true;

 private:
  std::string path_;
};

/// What the window manager draws around a window (title bar, borders), in pixels.
struct WindowFrame {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

/// The geometry brought onto the desktop: on the display it overlaps most (the first one
/// when it overlaps none, e.g. a monitor that was unplugged), scaled down with its aspect
/// kept when it and its `frame` are larger than that display's usable area, and moved so
/// that window and frame lie inside it. Sizes stay at least 64 pixels. Without displays it
/// is returned unchanged.
[[nodiscard]] WindowGeometry FitToDisplays(WindowGeometry geometry, const std::vector<DisplayArea>& displays,
                                           WindowFrame frame = {});

}  // namespace engine
