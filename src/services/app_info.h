#pragma once

#include <string>

namespace game {

/// One game of the cross-promotion list: the five fields of its line.
struct AppInfo {
  std::string id;
  /// Shown under the icon.
  std::string name;
  /// Name of the icon sprite.
  std::string icon;
  /// Android store page, with our campaign parameter appended when the line is read.
  std::string aaddres;
  /// iOS store page; kept, not used on this platform.
  std::string iaddres;

  /// True when there is an Android address to open.
  [[nodiscard]] bool IsValid() const { return !aaddres.empty(); }
};

}  // namespace game
