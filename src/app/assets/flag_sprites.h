#pragma once

#include <string>

#include "engine/render/sprite.h"
#include "localization/language.h"

namespace app {

/// The language flags of the picker, drawn by our own code on 3:2 sprites. Swahili shows
/// Tanzania's flag, Tamil and Hindi India's, Bengali Bangladesh's, Arabic the Arab League's,
/// English the United Kingdom's; Chinese and ChineseTW show two different flags.
class FlagSprites {
 public:
  /// Height of every flag sprite in pixels (the width is 1.5 times that).
  static constexpr int kHeight = 96;

  /// The name a language's flag is looked up by: "Flags/{0}_FLAG" with the language's name,
  /// in lower case ("flags/chinesetw_flag").
  [[nodiscard]] static std::string Name(omu::Language language);
  /// The language's flag, drawn now, named `Name(language)`.
  [[nodiscard]] static engine::SpritePtr Draw(omu::Language language, int height = kHeight);
  /// Draws every flag the first time and registers them with the sprite library (again
  /// after the library was cleared). Cheap after the first call.
  static void Register();
};

}  // namespace app
