#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"

namespace app {

/// The icons of the other games in the cross-promotion list, drawn by our own code in full
/// colour and registered under "Promo/<title without spaces>".
class PromoIcons {
 public:
  /// The names of every icon, in the order of the shipped list.
  [[nodiscard]] static const std::vector<std::string>& Names();
  /// Registers every icon with the sprite library (drawn on the first call).
  static void Register();
  /// The icon of that name (drawn on first use); null for a name we do not draw.
  [[nodiscard]] static engine::SpritePtr Sprite(const std::string& name);
};

}  // namespace app
