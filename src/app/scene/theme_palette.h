#pragma once

#include <array>
#include <string>

#include "engine/core/math.h"

namespace app {

/// One piece colour: the base colour its cell sprite is drawn in (also the hint tint) and
/// the sprite's name. Indexed by the game's colour names: RED 0, GREEN 1, BLUE 2, PURPLE 3,
/// YELLOW 4, ORANGE 5, BROWN 6.
struct PieceColour {
  std::string key;
  engine::Color base;
  [[nodiscard]] std::string spriteName() const { return "Hex/Cell-" + key; }
};

/// The colours of one theme. Theme index 0 is dark, 1 is light.
struct ThemePalette {
  engine::Color background;
  /// The plate under the cells.
  engine::Color boardPlate;
  /// Tint of an empty cell; a piece colour never equals it.
  engine::Color emptyCell;
  engine::Color trayPlate;
  engine::Color text;
  engine::Color textMuted;
  /// Buttons and the reason panel.
  engine::Color panel;
  engine::Color accent;

  [[nodiscard]] static const ThemePalette& Dark();
  [[nodiscard]] static const ThemePalette& Light();
  [[nodiscard]] static const ThemePalette& ForTheme(int themeIndex) { return themeIndex == 0 ? Dark() : Light(); }
};

/// The seven piece colours in the order of their names; the same in both themes, chosen to
/// stand out from the empty cells of either.
[[nodiscard]] const std::array<PieceColour, 7>& PieceColours();

}  // namespace app
