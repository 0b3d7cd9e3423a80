#pragma once

#include "app/assets/flag_painter.h"

namespace app {

/// The flags with more to them than stripes, crosses, discs and stars: each draws the whole
/// flag, simplified to what still reads at the picker's size.
struct FlagDesigns {
  static void UnitedKingdom(FlagPainter& f);
  static void Korea(FlagPainter& f);
  static void Wales(FlagPainter& f);
  static void Albania(FlagPainter& f);
  static void Bosnia(FlagPainter& f);
  static void Portugal(FlagPainter& f);
  static void Croatia(FlagPainter& f);
  static void Slovakia(FlagPainter& f);
  static void Serbia(FlagPainter& f);
};

}  // namespace app
