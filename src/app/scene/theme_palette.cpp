#include "app/scene/theme_palette.h"

namespace app {

using engine::Color;

const ThemePalette& ThemePalette::Dark() {
  // Deep navy: the pieces glow on it, the empty cells read as soft sockets.
  static const ThemePalette palette{
      Color::FromBytes(16, 21, 38),     // background
      Color::FromBytes(24, 31, 54),     // board plate
      Color::FromBytes(40, 50, 80),     // empty cell
      Color::FromBytes(22, 28, 49),     // tray plate
      Color::FromBytes(236, 240, 250),  // text
      Color::FromBytes(140, 152, 184),  // muted text
      Color::FromBytes(34, 43, 72),     // panel
      Color::FromBytes(92, 156, 255),   // accent
  };
  return palette;
}

const ThemePalette& ThemePalette::Light() {
  // Warm paper grey: low glare, and the saturated pieces keep their weight.
  static const ThemePalette palette{
      Color::FromBytes(237, 233, 226),  // background
      Color::FromBytes(226, 220, 210),  // board plate
      Color::FromBytes(206, 198, 186),  // empty cell
      Color::FromBytes(229, 224, 215),  // tray plate
      Color::FromBytes(52, 48, 60),     // text
      Color::FromBytes(128, 120, 112),  // muted text
      Color::FromBytes(250, 247, 242),  // panel
      Color::FromBytes(58, 120, 230),   // accent
  };
  return palette;
}

const std::array<PieceColour, 7>& PieceColours() {
  static const std::array<PieceColour, 7> colours{{
      {"Red", Color::FromBytes(232, 76, 82)},
      {"Green", Color::FromBytes(64, 186, 110)},
      {"Blue", Color::FromBytes(58, 140, 236)},
      {"Purple", Color::FromBytes(150, 96, 226)},
      {"Yellow", Color::FromBytes(244, 196, 52)},
      {"Orange", Color::FromBytes(246, 134, 50)},
      {"Brown", Color::FromBytes(160, 110, 74)},
  }};
  return colours;
}

}  // namespace app
